"""Where the generators read and write."""

import sys
from pathlib import Path

PROJECT_ROOT = Path(__file__).resolve().parents[3]


def write(relative_path, content):
    """Writes bytes below the output directory named on the command line, unless they are there already."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} OUT_DIR")
    path = Path(sys.argv[1]) / relative_path
    if path.exists() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)
