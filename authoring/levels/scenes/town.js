import { band, dot, faint, H, line, oval, rect, shape, times, W } from '../svg.js';
import { bunting, fence, hedge, hills, meadow, mountains, overhead, path, sky, skyline } from './outdoors.js';

const paving = (y, h) =>
  band(y, h, '#e6ded0', '#d2c7b4') + times(17, (i) => line(`M${i * 40} ${y}L${i * 44 - 32} ${y + h}`, '#c2b6a0', 1.2));

export function street(s) {
  sky(s, 200);
  skyline(s, 200, 120, '#b3cde6');
  s.draw(
    paving(194, 36),
    band(230, 78, '#6d7580', '#565e69'),
    rect(0, 228, W, 4, '#b5ab98'),
    times(8, (i) => rect(12 + i * 84, 268, 44, 4, '#fff', 2)),
    paving(308, 47),
    rect(0, 306, W, 5, '#f4eee2'),
  );
  s.name('road', 20, 244, 600, 54);
  overhead(s, 'sun cloud plane balloon dove', 2, 42);
  s.stand([8, 632], [206, 210], 0.94, 4, 'house school hotel bank church hospital tree factory');
  s.stand([10, 630], [286, 298], 0.92, 3, 'car bus taxi truck scooter');
  s.stand([14, 626], [344, 349], 0.85, 3, 'dog cat bike bench box');
}

export function park(s) {
  sky(s, 190);
  skyline(s, 180, 90, '#bcd6ea');
  hedge(s, 186, 24, '#66b56a');
  meadow(s, 196);
  s.draw(shape('M0 286Q170 250 330 276T640 262V296Q490 326 330 308T0 324Z', '#ead9a0'));
  s.name('path', 20, 280, 600, 22);
  overhead(s, 'sun cloud kite balloon bird', 3);
  s.stand([8, 632], [232, 248], 1, 4, 'tree! slide swing fountain bench');
  s.stand([14, 626], [316, 346], 1, 5, 'dog ball bike duck squirrel tulip teddy bucket cat rose');
}

export function station(s) {
  sky(s, 190);
  if (s.take % 2) mountains(s, 180, 105);
  else hills(s, 184);
  meadow(s, 180);
  s.draw(
    band(248, 36, '#bfb3a2', '#a2968a'),
    times(27, (i) => line(`M${i * 25} 256l-6 22`, '#7d5636', 6)),
    line('M0 260H640M0 273H640', '#e3e8ec', 3),
    paving(286, 69),
    rect(0, 284, W, 7, '#f5c945'),
  );
  s.name('rails', 20, 254, 600, 24);
  overhead(s, 'sun cloud bird plane', 2, 46);
  s.stand([8, 632], [192, 198], 0.75, 3, 'house tree church pine windmill barn');
  s.stand([120, 520], [272, 273], 1.15, 1, 'train!');
  s.stand([14, 626], [338, 348], 0.95, 5, 'suitcase bench dog backpack box bag barrel cat');
}

export function fair(s) {
  sky(s, 200);
  hills(s, 205);
  meadow(s, 202);
  path(s, 322, 222);
  fence(s, 0, 646, 214);
  s.draw(bunting(4, 16));
  s.float([14, 626], [84, 100], 1, 2, 'balloon! kite cloud');
  s.stand([225, 415], [232, 234], 1.1, 1, 'circus!');
  s.stand([8, 222], [252, 280], 0.92, 1, 'elephant horse camel');
  s.stand([418, 632], [252, 280], 0.95, 1, 'lion bear tiger zebra');
  s.stand([14, 626], [328, 346], 1.02, 6, 'drum ball seal monkey popcorn dog rabbit trumpet lollipop teddy flag parrot');
}

export function market(s) {
  sky(s, 220);
  skyline(s, 226, 120, '#c3d6e8');
  hedge(s, 214, 24, '#6dba6b');
  s.draw(paving(226, 129));
  const colour = s.vary(['#ee5a4f', '#3fa66a', '#f0a030', '#4f9be0']);
  s.draw(
    rect(92, 50, 456, 150, '#fff3d9', 0, 'opacity=".8"'),
    rect(84, 40, 11, 226, '#96602f'),
    rect(545, 40, 11, 226, '#96602f'),
  );
  s.draw(
    rect(84, 188, 472, 78, '#5f8f9c'),
    times(12, (i) => line(`M${104 + i * 39.3} 196V265`, '#4d7a87', 1.5)),
    rect(74, 182, 492, 13, '#ecc088', 4),
  );
  const stripe = (i) =>
    shape(`M${104 + i * 36} 14h36L${106 + i * 42.8} 58v8a21.4 15 0 0 1-42.8 0v-8Z`, i % 2 ? '#fffaf0' : colour);
  s.draw(times(12, stripe), rect(63, 56, 514, 3, '#000', 0, 'opacity=".1"'));
  s.name('awning', 104, 22, 432, 44);
  s.heap([96, 544], [184, 184], 1, 4, 'apple pear orange lemon grapes cherry peach mango kiwi strawberry banana');
  s.heap([100, 540], [286, 290], 1, 3, 'tomato carrot corn onion garlic potato pepper cucumber eggplant egg coconut');
  s.stand([4, 84], [262, 274], 0.95, 1, 'barrel flower plant');
  s.stand([558, 636], [262, 274], 0.95, 1, 'broom plant flower');
  s.stand([14, 626], [344, 349], 0.88, 4, 'basket melon pineapple cat dog mouse bag');
}

export function theatre(s) {
  const [cloth, fold] = s.vary([
    ['#d23b45', '#a62631'],
    ['#8e44b8', '#6b2d91'],
    ['#1f9a94', '#14746f'],
  ]);
  s.draw(
    band(0, 230, '#2f2f6b', '#5d55a3'),
    band(222, 133, '#dba263', '#b5773c'),
    times(17, (i) => line(`M${i * 40} 223L${i * 56 - 128} ${H}`, '#a56c35', 1.4)),
  );
  s.draw(
    faint(0.13, shape('M150 0L170 300H420L190 0Z', '#fff6c8') + shape('M490 0L470 300H220L450 0Z', '#fff6c8')),
    oval(320, 292, 230, 46, '#fff6c8', 'opacity=".25"'),
  );
  const drape =
    shape('M0 0H104Q96 120 44 176Q66 220 62 262H0Z', cloth) +
    line('M26 0Q28 110 16 176V258M54 0Q54 110 28 176L38 258M80 0Q76 110 38 174', fold, 4) +
    line('M0 178H44', '#f5c945', 7);
  s.draw(
    drape,
    `<g transform="matrix(-1 0 0 1 ${W} 0)">${drape}</g>`,
    times(8, (i) => oval(40 + i * 80, 0, 48, 30, cloth, 'stroke="#f5c945" stroke-width="3"')),
    times(12, (i) => dot(28 + i * 53, H, 7, '#fff3b0')),
  );
  s.name('curtain', 10, 40, 76, 110);
  s.name('stage', 40, 262, 560, 80);
  s.float([120, 520], [68, 88], 1, 3, 'note star moon mask');
  s.stand([70, 570], [250, 262], 1.02, 4, 'piano harp guitar banjo chair sax');
  s.stand([20, 620], [334, 344], 1.02, 5, 'drum violin trumpet flute maracas bell rose hat radio');
}
