# The window client. Until it exists the program links without it.
set(ZORVIC_CLIENT_TARGET "")
