// Layers that outdoor scenes share.
import { at, band, dot, faint, H, line, oval, rect, shaded, shape, times, W } from '../svg.js';

const skies = [
  ['#58b3f7', '#d5effd'],
  ['#7cc4f5', '#fff0d2'],
  ['#3fa2ee', '#bfe8fb'],
  ['#8fa8ee', '#ffd9b8'],
  ['#62c3ea', '#e4f8f4'],
];
export const greens = [
  ['#a5d96c', '#58ad45'],
  ['#b7dc6a', '#6bb23f'],
  ['#8fd476', '#45a352'],
];

export function sky(s, horizon) {
  const wisps = times(4, (i) =>
    oval(i * 170 + s.random.range(0, 120), s.random.range(20, horizon * 0.6), s.random.range(40, 80), 5, '#fff'),
  );
  s.draw(band(0, horizon + 30, ...s.vary(skies)), faint(0.22, wisps));
  s.name('sky', 20, 8, 600, 70, { vague: true });
}

export function nightSky(
  s,
  horizon,
  colours = s.vary([
    ['#182457', '#54599f'],
    ['#13304f', '#3f7b96'],
    ['#261c57', '#9a6396'],
  ]),
) {
  s.draw(
    band(0, horizon + 30, ...colours),
    scatter(s, 70, [0, horizon], (x, y) => dot(x, y, s.random.range(0.5, 1.4), '#fff', 'opacity=".75"')),
  );
}

export const scatter = (s, count, ys, draw) =>
  times(count, (i) => draw(((i + s.random.next()) * W) / count, s.random.range(...ys), i));

/** A wavy edge at height y, filled down to the bottom of the picture. */
export function rolling(s, y, swell, top, bottom = top) {
  const heights = Array.from({ length: 5 }, (_, i) => y + (i % 2 ? 1 : -1) * swell * s.random.range(0.3, 1));
  const edge = heights
    .slice(1)
    .map((next, i) => `C${i * 160 + 70} ${heights[i]} ${i * 160 + 90} ${next} ${i * 160 + 160} ${next}`)
    .join('');
  s.draw(shaded(top, bottom, (fill) => shape(`M0 ${heights[0]}${edge}V${H}H0Z`, fill)));
}

export function hills(s, y) {
  rolling(s, y - 42, 20, '#a9d6c3');
  rolling(s, y - 20, 12, '#8ccb84');
  s.name('hill', 20, y - 34, 600, 24);
}

export function mountains(s, base, height, rock = '#93a9cf', shadow = '#7b92bd') {
  const peak = (x, h) =>
    at(
      x,
      base - h,
      h / 100,
      shape('M0 0L-115 110H115Z', rock) +
        shape('M0 0L115 110H30L8 52Z', shadow) +
        shape('M0 0L-33 32L-16 27L-6 40L8 28L20 36L33 32Z', '#f7fbff'),
    );
  s.draw(
    ...[
      [200, 0.72],
      [470, 0.8],
      [40, 0.86],
      [620, 0.66],
      [330, 1],
    ].map(([x, size]) => peak(x + s.random.range(-20, 20), height * size)),
  );
  s.name('mountain', 270, base - height * 0.65, 120, height * 0.5);
}

export const tuft = (x, y, colour) => line(`M${x} ${y}l-4-7M${x + 2} ${y}v-9M${x + 4} ${y}l4-7`, colour, 1.7);

export function meadow(s, y, colours = s.vary(greens)) {
  rolling(s, y, 5, ...colours);
  s.draw(
    faint(
      0.3,
      scatter(s, 26, [y + 25, H], (x, ty) => tuft(x, ty, '#2c7a32')),
    ),
  );
  s.draw(
    faint(
      0.7,
      scatter(s, 18, [y + 30, H], (x, ty, i) => dot(x, ty, 1.8, i % 2 ? '#fff' : '#ffe680')),
    ),
  );
  s.name('grass', 20, y + 40, 600, H - y - 50, { vague: true });
}

export function sand(s, y, swell = 6) {
  rolling(s, y, swell, '#f9e6b0', '#edc77c');
  s.draw(
    faint(
      0.45,
      scatter(s, 60, [y + 14, H], (x, ty) => oval(x, ty, 2, 1, '#c99a4c')),
    ),
  );
  s.name('sand', 20, y + 16, 600, H - y - 24);
}

export const ripples = (s, count, ys) =>
  faint(
    0.4,
    scatter(s, count, ys, (x, y) => line(`M${x} ${y}q6 4 12 0q6 4 12 0`, '#fff', 1.7)),
  );

export function water(s, id, y, depth, colours = ['#2f9bd8', '#6fd6e6']) {
  s.draw(band(y, depth + 16, ...colours), ripples(s, 22, [y + 8, y + depth]));
  s.name(id, 20, y + 8, 600, depth - 20);
}

export function fence(s, x, w, foot, colour = '#fffaf0') {
  const picket = (i) => shape(`M${x + 3 + i * 17} ${foot}v-30l4.5-6l4.5 6v30Z`, colour);
  s.draw(rect(x, foot - 25, w, 4, '#e2d5b8'), rect(x, foot - 12, w, 4, '#e2d5b8'), times(Math.floor(w / 17), picket));
  s.name('fence', x, foot - 30, w, 26);
}

export function path(s, x, top) {
  s.draw(
    shape(
      `M${x - 7} ${top}C${x - 50} ${top + 60} ${x + 10} 290 ${x - 50} ${H}H${x + 45}C${x + 70} 290 ${x - 15} ${top + 60} ${x + 9} ${top}Z`,
      '#ead9a0',
    ),
  );
  s.name('path', x - 14, 270, 40, 76);
}

export function treeLine(s, foot, height, colour) {
  s.draw(
    scatter(s, 22, [0.65, 1], (x, size) =>
      at(x, foot, (height * size) / 100, shape('M0-100L20-62H11L30-28H18L38 8H-38L-18-28H-30L-11-62H-20Z', colour)),
    ),
  );
}

export const hedge = (s, y, radius, colour) =>
  s.draw(scatter(s, Math.ceil(800 / radius), [y - radius / 3, y + radius / 3], (x, cy) => dot(x, cy, radius, colour)));

export function skyline(s, foot, height, colour) {
  const block = (x, h) =>
    rect(x - 28, foot - h, 56, h, colour, 2) +
    times(Math.floor(h / 20) * 3, (i) =>
      rect(x - 20 + (i % 3) * 15, foot - h + 8 + Math.floor(i / 3) * 18, 9, 9, '#fff', 1, 'opacity=".35"'),
    );
  s.draw(scatter(s, 13, [height * 0.5, height], block));
}

export function bunting(y, sag) {
  const colours = ['#f2564b', '#ffc93c', '#41b0ee', '#69c765', '#c278e6'];
  const pennant = (i) => {
    const t = ((i % 10) + 0.5) / 10;
    return shape(`M${i * 32 + 4} ${y + 4 * sag * t * (1 - t) - 1}h24l-12 24Z`, colours[i % 5]);
  };
  return times(20, pennant) + line(`M0 ${y}q160 ${sag * 2} 320 0q160 ${sag * 2} 320 0`, '#8c7a68', 1.6);
}

export function rainbow(s, x, foot, radius) {
  const colours = ['#f4695c', '#fba94a', '#ffe066', '#7ed37a', '#5cb3f2', '#a48bea'];
  s.draw(
    faint(
      0.85,
      times(6, (i) => dot(x, foot, radius - i * 7, 'none', `stroke="${colours[i]}" stroke-width="7.5"`)),
    ),
  );
  s.name('rainbow', x - 40, foot - radius + 4, 80, 28, { clear: true });
}

/** The usual things overhead. */
export const overhead = (s, names = 'sun cloud bird', count = 2, y = 52) =>
  s.float([14, 626], [y - 8, y + 8], 0.95, count, names);
