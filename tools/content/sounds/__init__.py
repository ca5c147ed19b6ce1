"""The recipes for the game's voices, effects and tunes. See assets/sounds/README.md."""
