// Replaced by the substitution logic.
