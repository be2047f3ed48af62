// Intentionally empty: keeps a library target valid while it has no sources yet.
