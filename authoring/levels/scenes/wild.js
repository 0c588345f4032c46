import { at, band, dot, faint, H, line, oval, rect, shaded, shape, times } from '../svg.js';
import { hedge, meadow, mountains, nightSky, overhead, ripples, rolling, sand, scatter, sky, water } from './outdoors.js';

export function beach(s) {
  sky(s, 140);
  water(s, 'sea', 138, 88);
  rolling(s, 221, 5, '#f2fdff');
  sand(s, 230, 4);
  overhead(s, 'sun! cloud kite plane', 2);
  s.swim([130, 510], [176, 202], 0.78, 2, 'boat ship dolphin whale island');
  s.stand([6, 190], [272, 290], 1.1, 1, 'palm!');
  s.stand([440, 632], [280, 300], 1.05, 1, 'umbrella hut');
  s.stand([30, 610], [312, 346], 1.05, 5, 'crab shell ball bucket shovel turtle hat sandal glasses coconut dog');
}

export function reef(s) {
  s.draw(
    band(
      0,
      H,
      ...s.vary([
        ['#5fd0ee', '#1670b8'],
        ['#63dcdc', '#1680a8'],
        ['#55b9f2', '#2359ae'],
      ]),
    ),
  );
  s.draw(
    faint(
      0.1,
      times(5, (i) => shape(`M${40 + i * 130} 0h46l-50 300h-90Z`, '#fff')),
    ),
  );
  rolling(s, 268, 22, '#2a7fb4', '#1d639b');
  sand(s, 304);
  const frond = (x, h, colour) => line(`M${x} 322q-12 ${-h / 8} 0 ${-h / 4}${` t0 ${-h / 4}`.repeat(3)}`, colour, 8);
  s.draw(frond(22, 110, '#2fa56c'), frond(42, 150, '#49c07c'), frond(62, 96, '#2fa56c'));
  s.draw(
    faint(
      0.3,
      scatter(s, 20, [10, 270], (x, y) => dot(x, y, s.random.range(1.5, 4), '#fff')),
    ),
  );
  s.name('seaweed', 14, 200, 60, 120, { clear: true });
  s.name('sea', 80, 10, 540, 240, { vague: true });
  s.float([16, 624], [58, 92], 1, 3, 'whale shark dolphin orca jellyfish bubble');
  s.float([84, 624], [170, 212], 1, 4, 'fish! octopus turtle squid shrimp mermaid');
  s.stand([84, 626], [330, 346], 1, 5, 'coral! crab shell anchor chest lobster oyster rock vase');
}

export function harbour(s) {
  sky(s, 150);
  water(s, 'sea', 150, 190);
  s.draw(
    shape('M470 172Q500 140 560 142T640 134V184Q540 190 470 172Z', '#8a9a94'),
    shape('M486 158Q510 138 560 140T640 132V158Z', '#7cc062'),
  );
  s.draw(
    times(6, (i) => rect(30 + i * 114, 262, 14, 30, '#7a4d28', 4)),
    band(282, 73, '#dcaa6c', '#bd8448'),
    times(17, (i) => line(`M${i * 40} 283L${i * 48 - 64} ${H}`, '#a06c38', 1.6)),
  );
  s.name('pier', 20, 296, 600, 48);
  overhead(s, 'sun cloud dove plane', 2);
  s.stand([500, 630], [152, 156], 0.85, 1, 'lighthouse!');
  s.swim([16, 490], [204, 250], 0.98, 3, 'ship! boat whale dolphin canoe');
  s.stand([14, 626], [324, 344], 1.02, 6, 'anchor barrel box cat crab bucket suitcase seal lobster basket bike');
}

export function treasure(s) {
  sky(s, 150);
  water(s, 'sea', 148, 200, ['#22a4d4', '#6fe0df']);
  s.draw(
    oval(320, 330, 372, 112, '#e9fdff', 'opacity=".8"'),
    shaded('#fbeab8', '#e6b968', (fill) => oval(320, 334, 358, 106, fill)),
  );
  s.draw(line('M130 330Q220 270 300 300T440 280', '#c99a4c', 3, 'stroke-dasharray="2 10"'));
  s.name('sand', 120, 250, 400, 90);
  overhead(s, 'sun cloud bird', 2);
  s.swim([10, 630], [176, 198], 0.8, 2, 'boat volcano island whale');
  s.stand([50, 590], [268, 282], 1.05, 3, 'palm! chest! flag barrel monkey parrot');
  s.stand([24, 616], [332, 346], 1.08, 5, 'map key coin gem sword compass shovel crab crown coconut');
}

export function savanna(s) {
  sky(s, 190);
  rolling(s, 168, 14, '#d3c5a4');
  const acacia = (x, y) =>
    at(
      x,
      y,
      s.random.range(0.6, 1),
      line('M0 0V-24L-14-40M0-22L16-42', '#8f8560', 4) + oval(0, -45, 38, 8, '#9dae6c') + oval(4, -52, 22, 7, '#9dae6c'),
    );
  s.draw(scatter(s, 4, [188, 192], acacia));
  meadow(s, 188, ['#ecd47c', '#c9ac4a']);
  s.draw(oval(330, 262, 96, 19, '#b89a55'), oval(330, 261, 88, 15, '#6cc6e8'));
  s.name('pond', 270, 250, 120, 22);
  overhead(s, 'sun! cloud eagle', 2, 48);
  s.stand([8, 632], [226, 244], 0.92, 4, 'giraffe elephant tree hut rhino zebra');
  s.stand([12, 628], [322, 346], 0.95, 5, 'lion hippo leopard monkey flamingo snake rock lizard turtle');
}

export function jungle(s) {
  s.draw(
    band(
      0,
      H,
      ...s.vary([
        ['#bfeec0', '#5db98a'],
        ['#e3f4b0', '#63b878'],
        ['#b2ecdc', '#4faf95'],
      ]),
    ),
  );
  s.draw(
    faint(
      0.25,
      scatter(s, 9, [10, 22], (x, w) => rect(x, 0, w, 220, '#2f7d5b')),
    ),
  );
  hedge(s, 190, 40, '#4da873');
  meadow(s, 208, ['#7cc75d', '#37904a']);
  s.draw(shape('M0 250Q160 228 320 252T640 246V276Q480 300 320 280T0 282Z', '#5cc3e0'), ripples(s, 10, [256, 268]));
  s.draw(
    line('M196 0q-12 40 0 70t0 76', '#2e7d3c', 4),
    times(7, (i) => oval(196 + (i % 2 ? 9 : -11), 34 + i * 17, 10, 5, '#3fa04a')),
  );
  hedge(s, -10, 36, '#23773f');
  hedge(s, -20, 30, '#319150');
  s.name('vine', 178, 40, 36, 106, { clear: true });
  s.name('river', 20, 252, 600, 24);
  s.float([20, 620], [72, 96], 1, 2, 'bird butterfly bee');
  s.stand([8, 632], [222, 232], 0.92, 4, 'palm! gorilla elephant hut panda monkey');
  s.stand([12, 628], [326, 346], 1, 5, 'tiger leopard snake frog parrot peacock lizard banana spider pineapple turtle');
}

export function desert(s) {
  sky(s, 190);
  rolling(s, 160, 22, '#eeb974', '#e2a054');
  s.name('dune', 20, 172, 600, 20);
  sand(s, 204, 8);
  overhead(s, 'sun! eagle cloud plane', 2);
  s.stand([8, 632], [222, 234], 1, 3, 'pyramid! palm tent well');
  s.stand([30, 610], [286, 316], 0.98, 3, 'camel! cactus! goat');
  s.stand([12, 628], [332, 346], 1.02, 5, 'snake lizard scorpion rock vase chest map fox compass basket');
}

export function arctic(s) {
  if (s.take % 2) {
    nightSky(s, 150, ['#173463', '#5a9fc2']);
    s.draw(times(4, (i) => line('M-20 90Q120 10 300 64T660 30', '#7dffc8', 12 + i * 14, 'opacity=".1"')));
  } else {
    sky(s, 150);
  }
  mountains(s, 150, 62, '#dcebf8', '#bcd5ee');
  water(s, 'sea', 148, 104, ['#2b7fc0', '#59b8e0']);
  rolling(s, 246, 8, '#ffffff', '#cde5f7');
  s.name('snow', 20, 266, 600, 76);
  overhead(s, s.take % 2 ? 'moon star comet' : 'sun cloud plane', 2, 46);
  s.swim([10, 630], [196, 224], 0.88, 4, 'iceberg whale orca ship canoe');
  s.stand([12, 628], [300, 346], 1.05, 6, 'igloo! penguin seal sled wolf flag dog fire rabbit snowman');
}

export function space(s) {
  nightSky(
    s,
    300,
    s.vary([
      ['#0f1440', '#43308a'],
      ['#0b1d3d', '#1f5c8f'],
      ['#1f0f3f', '#7a3180'],
    ]),
  );
  const [light, dark] = s.vary([
    ['#d9dbe6', '#9a9eb8'],
    ['#eea274', '#b8603f'],
  ]);
  s.draw(shaded(light, dark, (fill) => shape(`M0 276Q320 226 640 276V${H}H0Z`, fill)));
  const crater = (x, y, r) =>
    oval(x, y, r, r / 3.2, '#fff', 'opacity=".35"') + oval(x, y + 1, r * 0.84, r / 4.2, '#2b2140', 'opacity=".3"');
  s.draw(crater(330, 318, 54), crater(80, 300, 22), crater(540, 336, 26), crater(450, 278, 16));
  s.name('crater', 284, 304, 92, 28, { clear: true });
  s.name('sky', 20, 10, 600, 200, { vague: true });
  s.float([14, 626], [50, 78], 1, 4, 'earth sun moon planet star comet');
  s.float([20, 620], [146, 178], 1, 3, 'rocket! ufo satellite');
  s.stand([16, 624], [306, 342], 1.05, 4, 'alien robot flag rock gem');
}
