// Module.ccall for the designer's page. The page calls the program while the program waits for an
// event, suspended; the runtime's own ccall takes any call made then for one that suspended itself
// and answers a promise. The designer's calls never suspend, so this one answers at once. Strings
// cross as UTF-8 in memory of the program's heap, freed when the call returns.
Module['ccall'] = function(name, returnType, argTypes, args) {
  const allocated = [];
  try {
    const cArgs = (args || []).map((arg, i) => {
      if (argTypes[i] !== 'string')
        return arg;
      if (arg === null || arg === undefined)
        return 0;
      const size = lengthBytesUTF8(arg) + 1;
      const pointer = _malloc(size);
      allocated.push(pointer);
      stringToUTF8(arg, pointer, size);
      return pointer;
    });
    const result = Module['_' + name](...cArgs);
    return returnType === 'string' ? UTF8ToString(result) : returnType === 'boolean' ? Boolean(result) : result;
  } finally {
    allocated.forEach(_free);
  }
};
