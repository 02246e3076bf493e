// Keeps the game library linkable before any game code exists.
