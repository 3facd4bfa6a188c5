"""The resource build: reads the sources in resources/ and writes the files that the game loads."""
