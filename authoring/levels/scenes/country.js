import { band, dot, faint, H, line, oval, rect, shaded, shape, times } from '../svg.js';
import {
  fence,
  hedge,
  hills,
  meadow,
  mountains,
  nightSky,
  overhead,
  path,
  rainbow,
  rolling,
  scatter,
  sky,
  treeLine,
  water,
} from './outdoors.js';

export function farm(s) {
  sky(s, 190);
  hills(s, 190);
  meadow(s, 190);
  path(s, 400, 196);
  fence(s, 170, 190, 206);
  overhead(s, 'sun! cloud crow');
  s.stand([10, 630], [206, 216], 0.92, 3, s.take === 0 ? 'house! tree! tractor!' : 'barn house windmill tree tractor well');
  s.stand([20, 620], [284, 318], 0.92, 3, s.take === 0 ? 'cow! pig!' : 'cow sheep pig horse goat donkey');
  s.stand([14, 626], [332, 346], 0.95, 4, 'rooster chick duck goose turkey dog cat flower bucket');
}

export function garden(s) {
  sky(s, 190);
  hedge(s, 176, 34, '#6dba6b');
  meadow(s, 200);
  fence(s, 0, 646, 208);
  path(s, 320, 208);
  s.keepClear(296, 214, 48, 20);
  overhead(s, 'sun cloud bird kite');
  s.stand([10, 630], [226, 240], 1, 3, 'house tree bench well swing bush');
  s.float([120, 520], [112, 146], 1, 2, 'bee butterfly');
  s.stand(
    [14, 626],
    [300, 344],
    1.12,
    6,
    'flower tulip rose cat dog rabbit snail worm bucket shovel hedgehog ladybug ball boot basket',
  );
}

export function forest(s) {
  sky(s, 200);
  treeLine(s, 190, 135, '#a2cfbd');
  treeLine(s, 205, 100, '#6fb394');
  meadow(
    s,
    200,
    s.vary([
      ['#8fcb66', '#3f9447'],
      ['#c2c95f', '#7fa03c'],
    ]),
  );
  path(s, 330, 204);
  overhead(s, 'sun bird crow leaf butterfly', 2, 46);
  s.stand([6, 634], [222, 238], 1.05, 3, 'tree pine! cabin bush');
  s.stand([60, 580], [272, 312], 0.92, 3, 'deer bear fox wolf boar');
  s.stand([14, 626], [328, 346], 1, 5, 'rabbit squirrel hedgehog mushroom owl log badger raccoon snail nest rock ant');
}

export function pond(s) {
  sky(s, 170);
  if (s.take % 2) rainbow(s, 330, 180, 140);
  hills(s, 175);
  meadow(s, 172);
  s.draw(
    oval(330, 256, 236, 62, '#d9cf96'),
    shaded('#4fb2e6', '#8adcee', (fill) => oval(330, 255, 226, 55, fill)),
  );
  const reed = (x, h) => line(`M${x} 262q-2 ${-h / 2} 2 ${-h}`, '#3f8a3a', 2.5) + rect(x - 2, 256 - h, 8, 20, '#8a552b', 4);
  s.draw(times(5, (i) => reed(92 + i * 10, 44 + ((i * 17) % 28))));
  s.name('reed', 88, 190, 54, 72, { clear: true });
  s.name('pond', 170, 220, 330, 76);
  overhead(s, 'sun cloud bird bee butterfly', 3);
  s.stand([8, 632], [186, 194], 0.8, 2, 'tree windmill house bush bench');
  s.swim([150, 520], [250, 290], 1, 3, 'swan duck lotus canoe goose');
  s.stand([10, 630], [342, 349], 1, 4, 'frog turtle snail beaver rock tulip rabbit clover worm');
}

export function camp(s) {
  nightSky(s, 190);
  mountains(s, 185, 105, '#5d6ba6', '#4b588f');
  treeLine(s, 205, 62, '#27495a');
  meadow(s, 202, ['#4f8f62', '#2f6b4c']);
  s.draw(times(4, (i) => oval(320, 300, 70 + i * 34, 20 + i * 10, '#ffd772', 'opacity=".1"')));
  overhead(s, 'moon! star comet bat', 3, 46);
  s.stand([8, 632], [236, 252], 1.05, 3, 'tent! pine bear deer wolf car');
  s.stand([275, 365], [308, 314], 1.1, 1, 'fire!');
  s.stand([14, 270], [318, 344], 1, 3, 'log guitar backpack dog axe boot');
  s.stand([370, 626], [318, 344], 1, 3, 'owl fox raccoon pot map mushroom rock');
}

export function valley(s) {
  sky(s, 170);
  mountains(s, 172, 125);
  treeLine(s, 176, 34, '#5fa084');
  water(s, 'lake', 174, 64, ['#58b4e4', '#9adff0']);
  meadow(s, 240);
  overhead(s, 'sun cloud eagle plane', 3, 46);
  s.swim([150, 490], [212, 226], 0.72, 2, 'boat canoe swan duck');
  s.stand([6, 150], [262, 280], 0.95, 1, 'pine cabin tent');
  s.stand([490, 634], [262, 280], 0.95, 1, 'pine house tree');
  s.stand([30, 610], [322, 346], 0.9, 5, 'goat cow sheep deer bison llama rock rabbit log backpack flower');
}

export function laundry(s) {
  sky(s, 230);
  hills(s, 232);
  meadow(s, 232);
  fence(s, 0, 646, 244);
  s.draw(line('M22 96V290M618 96V290', '#a46c3a', 8), line('M22 104Q320 114 618 104', '#7a6a58', 2.5));
  s.name('rope', 40, 102, 560, 12);
  overhead(s, 'sun cloud bird bee', 2, 48);
  s.hang([36, 604], [107, 108], 1.12, 5, 'dress shirt jeans coat scarf socks gloves shorts towel');
  s.stand([34, 606], [318, 344], 1.05, 4, 'basket! cat dog bucket goose boot tulip shoe rooster soap');
}

export function picnic(s) {
  sky(s, 140);
  hills(s, 146);
  meadow(s, 142);
  const colour = s.vary(['#ee5a4f', '#4f9be0', '#f0a030']);
  const across = (t, y) => 320 + (t - 0.5) * (430 + (y - 205) * 1.3);
  const strip = (t0, t1, y0, y1, fill, more) =>
    shape(`M${across(t0, y0)} ${y0}H${across(t1, y0)}L${across(t1, y1)} ${y1}H${across(t0, y1)}Z`, fill, more);
  s.draw(
    strip(0, 1, 205, 349, '#fffaf0'),
    faint(
      0.25,
      times(7, (i) => strip(i / 6.5, (i + 0.5) / 6.5, 205, 349, colour)),
    ),
    faint(
      0.25,
      times(4, (i) => strip(0, 1, 205 + i * 41, 226 + i * 41, colour)),
    ),
  );
  s.name('blanket', 110, 215, 420, 125);
  overhead(s, 'sun kite cloud bee butterfly bird', 3, 46);
  s.stand([4, 636], [178, 192], 0.9, 2, 'tree! bike dog bush');
  s.stand([110, 530], [246, 262], 1.25, 3, 'basket! bread melon juice pie cake honey grapes');
  s.stand([60, 580], [322, 340], 1.25, 4, 'apple cheese sandwich pear banana cookie cherry ant salad peach hat');
}

export function winter(s) {
  sky(s, 190);
  mountains(s, 186, 100, '#b4c7e6', '#9bb1d8');
  treeLine(s, 196, 44, '#7fa9b4');
  rolling(s, 194, 7, '#ffffff', '#d6e8f8');
  rolling(s, 280, 14, '#fbfdff', '#cfe3f6');
  s.draw(
    faint(
      0.85,
      scatter(s, 70, [0, H], (x, y) => dot(x, y, s.random.range(1.2, 2.6), '#fff')),
    ),
  );
  s.name('snow', 20, 240, 600, 100);
  overhead(s, 'sun cloud crow bird', 2, 46);
  s.stand([8, 632], [220, 234], 0.95, 3, 'pine! house church cabin');
  s.stand([40, 600], [290, 322], 0.95, 3, 'snowman! deer wolf fox horse');
  s.stand([14, 626], [332, 346], 1, 4, 'sled rabbit shovel dog gift boot log owl squirrel');
}

export function kingdom(s) {
  sky(s, 200);
  rainbow(s, 170, 205, 150);
  hills(s, 205);
  meadow(s, 202);
  path(s, 322, 210);
  overhead(s, 'sun cloud fairy dove', 2);
  s.stand([230, 410], [216, 218], 1.05, 1, 'castle!');
  s.stand([8, 225], [236, 270], 0.95, 2, 'dragon tree windmill flag');
  s.stand([415, 632], [236, 270], 0.92, 2, 'horse well pine fountain tent');
  s.stand([14, 626], [330, 346], 1.02, 5, 'crown sword shield chest frog rose key gem mushroom harp barrel');
}

export function vegetables(s) {
  sky(s, 170);
  hills(s, 172);
  meadow(s, 170);
  fence(s, 0, 646, 190, '#d9a566');
  s.draw(
    band(226, 130, '#b58553', '#8f6239'),
    times(3, (i) => rect(-10, 250 + i * 41, 660, 9, '#6f4827', 5, 'opacity=".35"')),
  );
  s.draw(scatter(s, 26, [224, 229], (x, y) => oval(x, y, 18, 6, '#74b94e')));
  overhead(s, 'sun cloud crow bee', 2, 46);
  s.stand([8, 632], [200, 204], 0.85, 3, 'barn tractor tree windmill flower');
  s.heap([20, 620], [284, 292], 1, 3, 'carrot tomato onion potato pepper corn eggplant broccoli');
  s.stand([14, 626], [340, 348], 0.95, 5, 'melon basket shovel bucket rabbit boot snail worm mouse hedgehog');
}
