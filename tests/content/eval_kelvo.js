// Evaluates kelvo texts the way the product's tooling loads them: as a
// CommonJS module whose export is called with a defineModel function. Here
// defineModel only hands back the table name and the definition, which are
// printed as JSON for the content checks to compare with the SQL texts.
'use strict';
const fs = require('fs');
const vm = require('vm');

const results = [];
for (const file of process.argv.slice(2)) {
  const entry = { file };
  try {
    const source = fs.readFileSync(file, 'utf8');
    const module = { exports: {} };
    vm.runInNewContext(source, { module, exports: module.exports }, { filename: file });
    if (typeof module.exports !== 'function') {
      throw new Error('module.exports is not a function');
    }
    let calls = 0;
    const defineModel = (name, definition) => {
      calls += 1;
      return { name, definition };
    };
    const model = module.exports({ defineModel });
    if (calls !== 1 || !model) {
      throw new Error(`defineModel called ${calls} times`);
    }
    entry.name = model.name;
    entry.definition = model.definition;
  } catch (error) {
    entry.error = String(error && error.message ? error.message : error);
  }
  results.push(entry);
}
process.stdout.write(JSON.stringify(results));
