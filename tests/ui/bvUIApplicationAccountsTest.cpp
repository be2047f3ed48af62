// Tests of the application object (filled in with its reactions).
