"""Sound synthesis. Kept apart, so that a change to the art does not render the music again."""
