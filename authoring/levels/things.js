// Reads things.txt and measures each thing's drawing.
import { readFileSync } from 'node:fs';
import sharp from 'sharp';
import { noto, props } from './props.js';
import { document } from './svg.js';

export const languages = ['English', 'Spanish', 'French', 'German', 'Japanese', 'Korean', 'Thai'];
export const isSyllabic = (language) => language === 'Japanese' || language === 'Korean';

/** The box around a drawing's ink, and a test for ink at fractions of that box. */
async function measure(art) {
  const alpha = await sharp(Buffer.from(document(128, 128, art)))
    .extractChannel('alpha')
    .raw()
    .toBuffer();
  const inked = [...alpha.keys()].filter((i) => alpha[i] > 60);
  const xs = inked.map((i) => i % 128);
  const x = Math.min(...xs);
  const y = inked[0] >> 7;
  const w = Math.max(...xs) + 1 - x;
  const h = (inked.at(-1) >> 7) + 1 - y;
  return { ink: { x, y, w, h }, isInked: (u, v) => alpha[Math.floor(y + v * h) * 128 + Math.floor(x + u * w)] > 60 };
}

function wordsOf(texts) {
  const fits = ([language, word]) => word.length >= (isSyllabic(language) ? 2 : 3) && word.length <= 8;
  return Object.fromEntries(languages.map((language, i) => [language, texts[i].toUpperCase()]).filter(fits));
}

async function readThings() {
  const table = new Map();
  let kind;
  for (const row of readFileSync(new URL('things.txt', import.meta.url), 'utf8').split('\n')) {
    if (row.startsWith('[')) kind = row.slice(1, -1);
    if (!/^[a-z]/.test(row)) continue;
    const [name, size, ...translations] = row.split(' ');
    const [id, icon = id] = name.split(':');
    if (translations.length !== languages.length - 1 || table.has(id)) throw new Error(`things.txt: bad row: ${row}`);
    const thing = {
      id,
      kind,
      size: Number(size),
      turns: kind === 'animal' || kind === 'vehicle',
      words: wordsOf([id, ...translations]),
    };
    if (thing.size > 0) {
      thing.art = props[icon] ?? noto(icon);
      if (!thing.art) throw new Error(`things.txt: no drawing called ${icon}`);
      Object.assign(thing, await measure(thing.art));
    }
    table.set(id, thing);
  }
  return table;
}

const things = await readThings();

export function thingCalled(id) {
  if (!things.has(id)) throw new Error(`things.txt has no ${id}`);
  return things.get(id);
}
