// Filled in by the application core.
