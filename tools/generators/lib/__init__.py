"""What the art and sound generators share. See docs/art.md."""
