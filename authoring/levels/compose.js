// Chooses the things of a picture, finds each a place and draws the result.
import { sortedBy } from './random.js';
import { at, document, H, line, oval, rect, W } from './svg.js';

const crate = { w: 100, h: 76 };

/** How far below its top a swimming thing meets the water. */
const waterline = ({ thing, h }) => h * (thing.kind === 'animal' ? 0.78 : 0.92);

export const overlap = (a, b, gap = 0) =>
  a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;

/** Deals about `count` things out to the zones in proportion to their room, those that `cost` likes first. */
function cast(stage, count, cost) {
  const casts = stage.zones.map((zone) => ({ zone, things: [...zone.fixed] }));
  const used = new Set(casts.flatMap((entry) => entry.things));
  const left = (zone) => zone.choices.filter((thing) => !used.has(thing));
  while (used.size < count) {
    const open = casts.filter(({ zone, things }) => things.length < zone.count && left(zone).length > 0);
    if (open.length === 0) break;
    const [next] = sortedBy(open, ({ zone, things }) => (things.length + stage.random.range(0.3, 0.6)) / zone.count);
    const [thing] = sortedBy(left(next.zone), (choice) => cost(choice) + stage.random.next());
    next.things.push(thing);
    used.add(thing);
  }
  return casts;
}

function boxIn(zone, thing, across, zoom, random) {
  const level = random.range(...zone.ys);
  const nearness = zone.pose === 'stand' ? 1 - (zone.ys[1] - level) / 420 : 1;
  // Small things are drawn larger than life, so that they can be made out on a phone.
  const size = thing.size * (1 + Math.max(0, 84 - thing.size) / 220);
  const scale = (size * zone.scale * zoom * nearness) / Math.max(thing.ink.w, thing.ink.h);
  const [w, h] = zone.pose === 'heap' ? [crate.w, crate.h] : [thing.ink.w * scale, thing.ink.h * scale];
  const [left, right] = zone.xs;
  const x = Math.max(left, Math.min(right - w, left + across * (right - left) - w / 2));
  const y = level - { stand: h, swim: h, heap: h, float: h / 2, hang: 0 }[zone.pose];
  return { thing, pose: zone.pose, x, y, w, h, scale };
}

/** Spreads each zone's things along it, the largest first. A thing that finds no free place is left out. */
export function arrange(stage, count, cost, zoom) {
  const { random } = stage;
  const wanted = cast(stage, count, cost).flatMap(({ zone, things }) =>
    random.shuffle(things).map((thing, i) => ({ zone, thing, slot: i, slots: things.length })),
  );
  const placed = [];
  for (const { zone, thing, slot, slots } of sortedBy(wanted, (want) => -want.thing.size * want.zone.scale)) {
    for (let attempt = 0; attempt < 90; attempt++) {
      const stray = 0.14 + attempt / 110;
      const box = boxIn(zone, thing, (slot + 0.5 + random.range(-stray, stray)) / slots, zoom * (1 - attempt / 600), random);
      if (box.y < 4 || box.y + box.h > H - 4 || [...placed, ...stage.keptClear].some((other) => overlap(box, other, 4))) continue;
      placed.push(box);
      break;
    }
  }
  return placed;
}

/** Mirrors the whole stage when asked, and turns creatures towards the middle. */
export function orient(stage, placed, mirrored) {
  const moved = (box) => (mirrored ? { ...box, x: W - box.x - box.w } : box);
  return {
    backdrop: mirrored ? `<g transform="matrix(-1 0 0 1 ${W} 0)">${stage.backdrop}</g>` : stage.backdrop,
    features: stage.features.map(moved),
    placed: placed.map(moved).map((box) => ({ ...box, turned: box.thing.turns && box.x + box.w / 2 < W * 0.45 })),
  };
}

function underneath(box) {
  const { pose, x, y, w, h } = box;
  const middle = x + w / 2;
  if (pose === 'stand' || pose === 'heap')
    return oval(middle, y + h - 2, w * 0.46, Math.min(7, 2 + w / 22), '#1c2410', 'opacity=".27" filter="url(#soft)"');
  if (pose === 'swim') return oval(middle, y + waterline(box), w * 0.6, 7, '#fff', 'opacity=".35"');
  return '';
}

function onTop(box) {
  const { pose, x, y, w } = box;
  if (pose === 'swim')
    return line(`M${x} ${y + waterline(box) - 1}q${w / 8} 5 ${w / 4} 0${` t${w / 4} 0`.repeat(3)}`, '#e8f8ff', 2.5);
  if (pose === 'hang') return line(`M${x + w * 0.38} ${y - 4}v11M${x + w * 0.62} ${y - 4}v11`, '#e0a458', 4);
  return '';
}

/** A crate piled with one kind of produce. */
function drawHeap({ thing, x, y, w, h }) {
  const scale = 44 / Math.max(thing.ink.w, thing.ink.h);
  const piece = ([u, foot]) =>
    at(x + u * w - (thing.ink.x + thing.ink.w / 2) * scale, y + foot - (thing.ink.y + thing.ink.h) * scale, scale, thing.art);
  const slats = [0, 1].map((i) => rect(x, y + h - 23 + i * 12, w, 11, i ? '#cf9350' : '#e2ad6c', 2)).join('');
  const posts = [x + 3, x + w - 11].map((left) => rect(left, y + h - 25, 8, 25, '#a96f38', 2)).join('');
  return (
    rect(x + 3, y + h - 34, w - 6, 32, '#7a4d28') +
    [
      [0.35, 42],
      [0.65, 42],
      [0.22, 61],
      [0.78, 61],
      [0.5, 60],
    ]
      .map(piece)
      .join('') +
    slats +
    posts
  );
}

function drawThing(box) {
  const { thing, pose, x, y, w, scale, turned } = box;
  if (pose === 'heap') return drawHeap(box);
  const transform = `translate(${turned ? x + w : x} ${y}) scale(${turned ? -scale : scale} ${scale}) translate(${-thing.ink.x} ${-thing.ink.y})`;
  const art = `<g transform="${transform}">${thing.art}</g>`;
  const aboveWater = `<svg width="${W}" height="${y + waterline(box)}">${art}</svg>`;
  return (pose === 'swim' ? aboveWater : art) + onTop(box);
}

export function drawPicture({ backdrop, placed }) {
  const blur = '<filter id="soft" x="-30%" y="-150%" width="160%" height="400%"><feGaussianBlur stdDeviation="2.2"/></filter>';
  return document(W, H, blur + backdrop + placed.map(underneath).join('') + placed.map(drawThing).join(''));
}
