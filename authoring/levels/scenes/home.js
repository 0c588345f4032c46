import { band, dot, faint, H, line, oval, rect, shaded, shape, times, W } from '../svg.js';
import { bunting } from './outdoors.js';

const paints = [
  ['#fdebc8', '#f6d7a4'],
  ['#d6eef0', '#b5dbe0'],
  ['#fbe0dc', '#f2c2bd'],
  ['#e0efcd', '#c4dea9'],
  ['#e6e0f6', '#cdc4ea'],
];

function wall(s, pattern) {
  const patterns = {
    stripes: times(16, (i) => rect(i * 40, 0, 18, H, '#fff')),
    dots: times(144, (i) => dot((i % 16) * 42 + (Math.floor(i / 16) % 2) * 21, 14 + Math.floor(i / 16) * 32, 4, '#fff')),
    tiles: times(18, (i) => line(`M${i * 38} 0V${H}M0 ${i * 38}H${W}`, '#fff', 3)),
  };
  s.draw(band(0, H, ...paints[(s.take + pattern.length) % paints.length]), faint(0.36, patterns[pattern]));
  s.name('wall', 20, 10, 600, 170, { vague: true });
}

function floor(s, y, [light, dark] = ['#dcab72', '#bf874c']) {
  s.draw(
    band(y, H - y, light, dark),
    faint(
      0.14,
      times(17, (i) => line(`M${i * 40} ${y}L${i * 58 - 144} ${H}`, '#3b2410', 1.4)),
    ),
    rect(0, y - 10, W, 11, '#fffaf0'),
    rect(0, y + 1, W, 3, '#000', 0, 'opacity=".1"'),
  );
  s.name('floor', 20, y + 20, 600, H - y - 30, { vague: true });
}

function window(s, x, y, w, h, { night = false, curtains = true } = {}) {
  const view = night ? ['#22306b', '#5a62a8'] : ['#6cbdf5', '#d9f1fd'];
  s.draw(
    rect(x - 6, y - 6, w + 12, h + 12, '#fffaf0', 4),
    shaded(...view, (fill) => rect(x, y, w, h, fill)),
  );
  s.draw(
    shape(`M${x} ${y + h}v-18q${w / 4}-16 ${w / 2}-4t${w / 2}-6v28Z`, night ? '#2c4a5c' : '#8ccb74'),
    line(`M${x + w / 2} ${y}v${h}M${x} ${y + h / 2}h${w}`, '#fffaf0', 5),
    rect(x - 12, y + h + 3, w + 24, 7, '#e9dcc3', 3),
  );
  if (curtains) {
    const cloth = s.vary(['#ee7665', '#f2b134', '#4fa8a0', '#e07ba8']);
    const drape = (edge, way) =>
      shape(`M${edge} ${y - 10}h${32 * way}q0 ${h * 0.45} ${-18 * way} ${h * 0.7}l${6 * way} ${h * 0.3 + 22}H${edge}Z`, cloth);
    s.draw(drape(x - 18, 1), drape(x + w + 18, -1), line(`M${x - 22} ${y - 11}h${w + 44}`, '#8a552b', 5));
  }
  s.name('window', x - 18, y - 12, w + 36, h + 24, { clear: true });
}

function door(s, x, foot) {
  s.draw(
    rect(x - 6, foot - 176, 96, 176, '#fffaf0', 3),
    rect(x, foot - 170, 84, 170, '#b9793f'),
    rect(x + 13, foot - 156, 58, 60, '#a56832', 3),
    rect(x + 13, foot - 76, 58, 62, '#a56832', 3),
    dot(x + 74, foot - 86, 5, '#f5c945'),
  );
  s.name('door', x - 6, foot - 176, 96, 170, { clear: true });
}

function shelf(s, x, w, y, scale, count, names) {
  s.draw(shape(`M${x + 20} ${y}h16l-16 26ZM${x + w - 20} ${y}h-16l16 26Z`, '#96602f'), rect(x, y - 2, w, 10, '#c48748', 3));
  s.name('shelf', x, y, w, 9);
  s.stand([x + 6, x + w - 6], [y, y], scale, count, names);
}

function rug(s, x, y, rx, ry) {
  const colour = s.vary(['#5aa9c9', '#e58a6b', '#79b77a', '#b089cf']);
  s.draw(
    oval(x, y, rx, ry, colour),
    oval(x, y, rx - 14, ry - 7, 'none', 'stroke="#fff6e0" stroke-width="3" stroke-dasharray="9 6"'),
    oval(x, y, rx - 50, ry - 19, '#fff', 'opacity=".2"'),
  );
  s.name('rug', x - rx * 0.8, y - ry * 0.5, rx * 1.6, ry);
}

/** A table seen from close by, from y to the bottom of the picture. */
function tabletop(s, y, cloth, id = 'table') {
  const top = `M44 ${y}H596L640 ${y + 100}V338H0V${y + 100}Z`;
  s.draw(
    rect(0, y + 34, W, H, '#a9825a'),
    shaded('#ebc08a', '#d59d5c', (fill) => shape(top, fill)),
    rect(0, 338, W, 17, '#a96f38'),
  );
  if (cloth)
    s.draw(
      shape(`M110 ${y}H530L585 338V${H}H55V338Z`, cloth),
      rect(55, 338, 530, 17, '#000', 0, 'opacity=".1"'),
      line(`M124 ${y + 2}L73 338V${H}M516 ${y + 2}L567 338V${H}`, '#fff', 3, 'stroke-dasharray="2 8"'),
    );
  s.name(id, 30, y + 20, 580, 330 - y);
}

function table(s, x, w, y, foot, id = 'table') {
  s.draw(
    oval(x + w / 2, foot, w / 2, 6, '#000', 'opacity=".1"'),
    rect(x + 14, y, 11, foot - y, '#96602f', 3),
    rect(x + w - 25, y, 11, foot - y, '#96602f', 3),
    rect(x + 10, y + 8, w - 20, 20, '#a96f38'),
    rect(x, y - 5, w, 15, '#d69a58', 5),
  );
  s.name(id, x, y + 5, w, 22, { clear: true });
}

export function kitchen(s) {
  wall(s, 'tiles');
  floor(s, 272, ['#e9e2d4', '#cfc4b0']);
  window(s, 160, 30, 104, 82);
  const colour = s.vary(['#6fb1c9', '#7fb77e', '#e3906f']);
  s.draw(
    rect(236, 204, 404, 86, colour),
    times(5, (i) => rect(244 + i * 80, 218, 70, 64, '#fff', 4, 'opacity=".22"') + rect(269 + i * 80, 226, 20, 4, '#fffaf0', 2)),
    rect(230, 196, 410, 13, '#c48748', 3),
  );
  shelf(s, 330, 290, 92, 1.05, 3, 'jar honey salt cup teapot bowl radio milk');
  s.stand([8, 112], [290, 291], 1.08, 1, 'fridge!');
  s.stand([118, 228], [290, 291], 0.88, 1, 'oven!');
  s.stand([244, 630], [200, 200], 1.1, 4, 'pot pan bread cheese egg tomato carrot onion lemon knife pie butter');
  s.stand([40, 620], [346, 349], 0.85, 2, 'cat dog mouse bucket basket');
}

function meal(s, shelved, back, front) {
  wall(s, s.vary(['stripes', 'dots']));
  window(s, 60, 30, 130, 100);
  shelf(s, 270, 330, 98, 1.1, 3, shelved);
  tabletop(s, 196, s.vary(['#fff7ea', '#bfe3ee', '#fbd3cc']));
  s.stand([56, 584], [228, 244], 1.45, 4, back);
  s.stand([24, 616], [316, 330], 1.4, 4, front);
}

export const breakfast = (s) =>
  meal(
    s,
    'clock jar radio honey vase cup',
    'coffee milk juice teapot bread pancake bowl',
    'egg bacon waffle cheese butter apple banana orange spoon strawberry',
  );
export const dinner = (s) =>
  meal(
    s,
    'clock jar teapot salt vase bowl',
    'pot candle salad rice pasta fries bread juice',
    'pizza burger steak sushi taco tomato lemon corn knife spoon',
  );

export function party(s) {
  wall(s, 'dots');
  s.draw(bunting(6, 18));
  tabletop(s, 206, s.vary(['#fbd3e4', '#c9e8f7', '#fff0b8']));
  s.float([14, 626], [98, 118], 1.25, 3, 'balloon! star note clock');
  s.stand([250, 390], [262, 266], 1.7, 1, 'cake!');
  s.stand([50, 248], [240, 254], 1.3, 2, 'gift teddy candle popcorn');
  s.stand([392, 590], [240, 254], 1.3, 2, 'juice pudding robot pie crown');
  s.stand([24, 616], [324, 332], 1.25, 5, 'cookie donut cupcake candy lollipop cherry pretzel pizza camera dice');
}

export function lounge(s) {
  wall(s, 'stripes');
  floor(s, 244);
  window(s, 250, 30, 120, 96);
  rug(s, 320, 316, 210, 32);
  shelf(s, 440, 180, 84, 0.95, 2, 'radio vase candle trophy phone camera');
  s.float([16, 220], [56, 70], 1, 2, 'clock picture mirror');
  s.stand([195, 430], [272, 274], 1.15, 1, 'sofa!');
  s.stand([8, 192], [264, 272], 1, 2, 'lamp plant guitar');
  s.stand([432, 634], [264, 272], 1, 1, 'piano chair harp');
  s.stand([40, 600], [332, 346], 0.98, 4, 'cat dog yarn book ball basket teddy shoe mouse');
}

export function bedroom(s) {
  wall(s, 'dots');
  floor(s, 246);
  window(s, 70, 32, 112, 92, { night: s.take % 2 === 0 });
  door(s, 536, 246);
  rug(s, 360, 318, 190, 30);
  shelf(s, 236, 200, 88, 0.88, 3, 'globe trophy radio book camera candle robot');
  s.float([440, 526], [56, 76], 0.95, 1, 'clock picture kite');
  s.stand([14, 260], [282, 284], 1.15, 1, 'bed!');
  s.stand([262, 526], [264, 272], 0.98, 2, 'lamp chair guitar plant suitcase');
  s.stand([24, 616], [336, 347], 0.98, 5, 'teddy ball drum cat puzzle dice shoe backpack socks cap box');
}

export function playroom(s) {
  wall(s, 'stripes');
  floor(s, 216);
  window(s, 470, 44, 116, 96);
  s.draw(bunting(2, 10));
  rug(s, 320, 296, 290, 52);
  shelf(s, 30, 290, 122, 0.62, 3, 'rocket boat car bus truck tractor ufo');
  s.float([330, 446], [86, 104], 1, 1, 'kite balloon clock');
  s.stand([10, 630], [244, 262], 0.92, 4, 'tent slide chair teddy! robot guitar box');
  s.stand([60, 400], [326, 336], 0.66, 1, 'train');
  s.stand([30, 616], [322, 344], 1, 4, 'ball dice puzzle duck gift crown drum book');
}

export function bathroom(s) {
  wall(s, 'tiles');
  floor(s, 256, ['#b9dbe8', '#8dbdd2']);
  window(s, 56, 28, 90, 70, { curtains: false });
  rug(s, 300, 326, 140, 24);
  shelf(s, 184, 240, 92, 1.05, 3, 'soap sponge brush lotion razor paper cup');
  s.float([430, 520], [104, 108], 1.15, 1, 'mirror!');
  s.hang([540, 630], [84, 86], 1.1, 1, 'towel');
  s.float([40, 300], [140, 150], 0.95, 1, 'bubble');
  s.stand([20, 290], [296, 298], 1.08, 1, 'bathtub!');
  s.stand([420, 530], [278, 280], 1.1, 1, 'sink!');
  s.stand([534, 634], [284, 286], 1, 1, 'toilet plant');
  s.stand([220, 620], [338, 348], 0.95, 3, 'duck bucket basket cat sandal socks');
}

export function classroom(s) {
  wall(s, 'stripes');
  s.draw(rect(190, 18, 260, 130, '#b9793f', 6), rect(198, 26, 244, 114, '#35705a', 2), rect(184, 144, 272, 7, '#96602f', 3));
  s.draw(
    faint(
      0.8,
      line(
        'M222 92l26-46l26 46ZM290 70h20m-10-10v20M326 50h40v40h-40ZM380 65h18m-18 10h18M412 62q2-10 10-8t-2 16v5m0 8v1M224 118q14-10 28 0t28 0t28 0',
        '#fff',
        2.5,
      ),
    ),
  );
  s.name('board', 190, 18, 260, 130, { clear: true });
  s.hasWriting = true;
  shelf(s, 466, 164, 110, 1.05, 2, 'trophy plant bell robot');
  s.float([12, 182], [62, 92], 1.15, 2, 'clock map picture');
  tabletop(s, 200, null, 'desk');
  s.stand([50, 590], [238, 250], 1.3, 4, 'globe backpack laptop abacus book palette');
  s.stand([24, 616], [318, 330], 1.25, 4, 'pencil ruler scissors apple magnet glasses compass key');
}

export function workshop(s) {
  wall(s, 'tiles');
  floor(s, 270, ['#b9b6b0', '#96928b']);
  window(s, 500, 32, 104, 84, { curtains: false });
  s.draw(
    rect(120, 18, 340, 104, '#e0b983', 6, 'stroke="#a96f38" stroke-width="5"'),
    times(80, (i) => dot(140 + (i % 16) * 20, 32 + Math.floor(i / 16) * 19, 1.6, '#a96f38')),
  );
  table(s, 124, 336, 202, 292);
  s.float([130, 450], [68, 72], 1.1, 4, 'hammer saw axe wrench scissors chain key');
  s.stand([132, 452], [199, 199], 1.05, 4, 'helmet radio gear bolt lock bulb magnet gloves pencil');
  s.stand([6, 120], [290, 296], 1.35, 1, 'ladder broom');
  s.stand([466, 634], [292, 304], 1.3, 1, 'bike scooter barrel');
  s.stand([20, 620], [340, 348], 0.98, 3, 'bucket wheel box log boot cat mouse');
}
