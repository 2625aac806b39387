// Stands in for the sources of a subsystem folder that holds none, so that it still forms a library.
