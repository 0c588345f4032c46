// Writes the picture levels into assets/levels and prints the tutorial words. See README.md.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import sharp from 'sharp';
import { arrange, drawPicture, orient } from './compose.js';
import { chooseLabels } from './labels.js';
import { goalOf, levelCount } from './plan.js';
import { backwardsPreset, firstPreset } from './presets.js';
import { randomFor } from './random.js';
import { scenes, tour } from './scenes/index.js';
import { Stage } from './stage.js';
import { H, W } from './svg.js';
import { languages } from './things.js';

const folder = process.argv[2] ?? fileURLToPath(new URL('../../assets/levels', import.meta.url));
const backwardsLevel = 10;
const picturesCompared = 6;

function write(name, content) {
  const file = join(folder, name);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, content);
}

/** One try at a level; null when some language cannot find its words in the picture. */
function tryLevel(scene, take, goal, seen, attempt) {
  const random = randomFor(`${scene} ${take} ${attempt}`);
  const stage = new Stage(random, take);
  scenes[scene](stage);
  const nameless = (thing) => languages.filter((language) => !(thing.words[language]?.length <= goal.longest)).length;
  const cost = (thing) => (seen.get(thing) ?? 0) * 0.5 + nameless(thing) * (0.12 + attempt * 0.002);
  const placed = arrange(stage, goal.things + Math.floor(attempt / 60), cost, goal.things <= 8 ? 1.1 : 1);
  const isPlaced = (thing) => placed.some((box) => box.thing === thing);
  if (!stage.zones.every((zone) => zone.fixed.every(isPlaced))) return null;
  const picture = orient(stage, placed, take % 2 === 1 && !stage.hasWriting);
  const labels = {};
  for (const language of languages) {
    labels[language] = chooseLabels(picture, language, goal, random);
    if (!labels[language]) return null;
  }
  return { picture, labels };
}

/** Higher for a picture that is full, evenly filled, and needs few vague words. */
function merit({ picture, labels }) {
  const vague = Object.values(labels)
    .flat()
    .filter((label) => label.box.vague).length;
  const lean = picture.placed.reduce((sum, box) => sum + (box.x + box.w / 2 - W / 2) * box.w * box.h, 0);
  const area = picture.placed.reduce((sum, box) => sum + box.w * box.h, 0);
  const words = Object.values(labels).flat().length;
  return picture.placed.length + words * 0.3 - vague * 0.4 - Math.abs(lean / area) / 30;
}

function makeLevel(index, seenByScene) {
  const scene = tour[index % tour.length];
  const take = Math.floor(index / tour.length);
  const seen = (seenByScene[scene] ??= new Map());
  const tries = [];
  for (let attempt = 0; attempt < 600 && tries.length < picturesCompared; attempt++) {
    const level = tryLevel(scene, take, goalOf(index), seen, attempt);
    if (level) tries.push(level);
  }
  if (tries.length === 0) throw new Error(`level ${index}: the ${scene} has too few words`);
  const best = tries.reduce((a, b) => (merit(b) > merit(a) ? b : a));
  for (const { thing } of best.picture.placed) seen.set(thing, (seen.get(thing) ?? 0) + 1);
  return { ...best, clue: `${scene}-${take + 1}` };
}

/** The game measures from the middle of the picture, with y pointing up. */
function positions(labels) {
  const entry = ({ word, x, y, w, h }) => [
    word,
    { body: { x: Math.round(x + w / 2 - W / 2), y: Math.floor(H / 2 - y - h / 2) }, word: { x: 0, y: 0 }, type: 0 },
  ];
  return {
    datas: Object.fromEntries(
      languages.map((language) => [language, { wordDatas: Object.fromEntries(labels[language].map(entry)) }]),
    ),
  };
}

const seenByScene = {};
const levels = Array.from({ length: levelCount }, (_, index) => makeLevel(index, seenByScene));

for (const { clue, picture, labels } of levels) {
  const twiceTheSize = await sharp(Buffer.from(drawPicture(picture)), { density: 144 })
    .png({ compressionLevel: 0 })
    .toBuffer();
  write(
    `Pictures/${clue}.jpg`,
    await sharp(twiceTheSize).resize(W, H).jpeg({ quality: 90, chromaSubsampling: '4:4:4' }).toBuffer(),
  );
  write(`Pictures/${clue}.json`, JSON.stringify(positions(labels)));
}

const tutorialWords = {};
for (const language of languages) {
  const wordsOf = (level) => level.labels[language].map((label) => label.word);
  const lineOf = (level) =>
    `${wordsOf(level)
      .map((word, no) => `${no}_${word}`)
      .join(';')}---${level.clue}`;
  write(`Levels/Normal/${language}.txt`, levels.map(lineOf).join('\n'));
  const presets = [firstPreset(wordsOf(levels[0])), backwardsPreset(wordsOf(levels[backwardsLevel]), backwardsLevel)];
  for (const { board } of presets) write(`Presets/${language}/Normal/Level_${board.level}.json`, JSON.stringify(board));
  tutorialWords[language] = presets.flatMap((preset) => preset.guides);
}
console.log(JSON.stringify(tutorialWords));
