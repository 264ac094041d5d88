// Under node the program sees the real environment (HOME, XDG_DATA_HOME),
// as the native program does, not the runtime's stand-in.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var k in process.env) ENV[k] = process.env[k];
});
