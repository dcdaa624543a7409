"""The figures, effects and field of the battle replay."""
