// Chooses a picture's words in one language and puts each word's label on its thing.
import { overlap } from './compose.js';
import { sortedBy } from './random.js';
import { H, W } from './svg.js';
import { isSyllabic } from './things.js';

const labelHeight = 34;
const margin = 3;
const thaiMarks = /[\u0e31\u0e34-\u0e3a\u0e47-\u0e4e]/g;
const everywhere = ['sun', 'cloud', 'dog', 'cat', 'tree'];
const reversed = (word) => [...word].reverse().join('');

// A word that also reads backwards inside another could be swiped out of it.
const clash = (a, b) => [a, reversed(a)].some((text) => b.includes(text) || text.includes(b));

/** Points of a thing, best first: low on a drawing, so that its face stays in view; central on a backdrop. */
function anchors(box, placed) {
  const steps = [0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9];
  const bestHeight = box.pose ? 0.8 : 0.5;
  const points = steps.flatMap((u) =>
    steps.map((v) => ({ u, v, x: Math.round(box.x + u * box.w), y: Math.round(box.y + v * box.h) })),
  );
  const isOnIt = box.pose
    ? ({ u, v }) => box.pose === 'heap' || (box.thing.isInked(box.turned ? 1 - u : u, v) && (box.pose !== 'swim' || v < 0.75))
    : ({ x, y }) => !placed.some((other) => overlap({ x: x - 26, y: y - 10, w: 52, h: 20 }, other));
  return sortedBy(points.filter(isOnIt), ({ u, v }) => Math.abs(u - 0.5) * 1.3 + Math.abs(v - bestHeight));
}

/** Whether a label would hide much of a thing that the player may still have to name. */
function hides(label, box) {
  const across = Math.min(label.x + label.w, box.x + box.w) - Math.max(label.x, box.x);
  const down = Math.min(label.y + label.h, box.y + box.h) - Math.max(label.y, box.y);
  return across > 0 && down > 0 && across * down > box.w * box.h * 0.2;
}

function placeLabel(box, word, language, picture, labels) {
  const w = 24 + word.length * (isSyllabic(language) ? 24 : 15);
  box.anchors ??= anchors(box, picture.placed);
  for (const { x, y } of box.anchors) {
    const label = { x: x - w / 2, y: y - labelHeight / 2, w, h: labelHeight };
    const inside = label.x >= margin && label.y >= margin && label.x + w <= W - margin && label.y + label.h <= H - margin;
    if (!inside || picture.placed.some((other) => other !== box && hides(label, other))) continue;
    if (!labels.some((other) => overlap(label, other, margin))) return { ...label, word, box };
  }
  return null;
}

/** How little a thing is wanted as a word: large things and animals come first. */
function reluctance(box, word, language) {
  const plainness = box.pose ? -Math.min(box.w, box.h, 90) / 120 : box.vague ? 2 : -0.25;
  const charm = box.thing.kind === 'animal' ? -0.2 : 0;
  const marks = (word.match(thaiMarks) ?? []).length * 0.45;
  // Two-tile words alone make boards too small to take a good shape.
  const shortness = isSyllabic(language) && word.length === 2 ? 0.7 : 0;
  const staleness = everywhere.includes(box.thing.id) ? 0.3 : 0;
  return plainness + charm + staleness + marks + shortness;
}

/** The labels of a level that meets `goal` (see plan.js), or null when this picture cannot give one. */
export function chooseLabels(picture, language, goal, random) {
  const wordOf = (box) => box.thing.words[language];
  const candidates = [...picture.placed, ...picture.features].filter((box) => wordOf(box)?.length <= goal.longest);
  for (let attempt = 0; attempt < 30; attempt++) {
    const labels = [];
    for (const box of sortedBy(
      candidates,
      (one) =>
        reluctance(one, wordOf(one), language) + wordOf(one).length * attempt * 0.01 + random.next() * (0.5 + attempt * 0.07),
    )) {
      const word = wordOf(box);
      if (labels.length === goal.words || labels.some((other) => clash(word, other.word))) continue;
      const label = placeLabel(box, word, language, picture, labels);
      if (label) labels.push(label);
    }
    const letters = labels.reduce((sum, label) => sum + label.word.length, 0);
    if (labels.length === goal.words && letters <= goal.mostLetters && letters >= goal.fewestLetters(language)) return labels;
  }
  return goal.fallback && chooseLabels(picture, language, goal.fallback, random);
}
