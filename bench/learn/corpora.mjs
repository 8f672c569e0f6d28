// Writes the benchmark's corpora of real names, one name a line, from the locale data of the
// faker package (MIT licence) installed under the folder given first, into the folder given second.
// Keeps only names of letters with inner apostrophes or hyphens, each once, in the package's order.
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [packages, out] = process.argv.slice(2);
const faker = createRequire(join(packages, 'node_modules', 'x.js'))('@faker-js/faker');

const corpora = [
  ['english-given-names', 'en', 'person', 'first_name'],
  ['german-surnames', 'de', 'person', 'last_name'],
  ['hungarian-places', 'hu', 'location', 'city_name'],
  ['indian-places', 'en_IN', 'location', 'city_name'],
];

const strings = (value) => (typeof value === 'string' ? [value] : Object.values(value).flatMap(strings));
const wellFormed = /^\p{L}+(['’-]\p{L}+)*$/u;

for (const [name, locale, section, key] of corpora) {
  const names = new Set();
  for (const text of strings(faker[locale][section][key])) {
    const candidate = text.normalize('NFC').trim();
    if (wellFormed.test(candidate)) names.add(candidate);
  }
  writeFileSync(join(out, `${name}.txt`), [...names].join('\n') + '\n');
}
