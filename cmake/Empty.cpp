// Stands in for the sources of a box that has none yet.
