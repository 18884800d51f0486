// Replaced by the launcher logic.
