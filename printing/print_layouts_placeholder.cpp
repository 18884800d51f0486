// Replaced by the print layouts.
