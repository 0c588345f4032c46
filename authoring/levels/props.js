// Things that Noto lacks, or shows only as a face. Each is drawn in a 128 x 128 box.
import { createRequire } from 'node:module';
import { at, dot, line, oval, rect, shape, times } from './svg.js';

const set = createRequire(import.meta.url)('@iconify-json/noto/icons.json');

export function noto(name) {
  const icon = set.icons[name] ?? set.icons[set.aliases[name]?.parent];
  // The viewport hides the spare copies that some drawings keep outside their box.
  return icon && `<svg width="128" height="128">${icon.body}</svg>`;
}

const wood = '#b9793f';
const darkWood = '#8a552b';
const steel = '#aebfc9';
const bothSides = (half) => half + `<g transform="matrix(-1 0 0 1 128 0)">${half}</g>`;
const head = (name, scale = 0.56, y = 0) => at(64 - 64 * scale, y, scale, noto(name));
const sitting = (face, fur, belly, paw, tail = '') =>
  tail +
  oval(64, 91, 28, 35, fur) +
  oval(64, 96, 16, 24, belly) +
  bothSides(
    oval(41, 109, 13, 16, fur) + line('M47 74Q45 95 53 115', paw, 12) + oval(36, 122, 12, 6, paw) + oval(53, 122, 8, 6, paw),
  ) +
  head(face);
const brushTail = (fur) =>
  shape('M84 122Q128 122 120 66Q94 78 84 104Z', fur) +
  shape('M120 66Q107 72 100 81L110 83L112 91L121 89Q122 78 120 66Z', '#fff7ec');
const wagon = (x, colour) =>
  rect(x, 92, 37, 25, colour, 2) +
  rect(x - 1.5, 89, 40, 4, '#4b5560', 2) +
  times(3, (i) => rect(x + 3.5 + i * 11, 96, 8, 9, '#d8f1ff', 1.5)) +
  line(`M${x - 5} 114h5`, '#444', 2) +
  times(2, (i) => dot(x + 9 + i * 19, 119, 4.6, '#3d3d3d') + dot(x + 9 + i * 19, 119, 2, steel));

const flying = (body, wing, belly) =>
  shape('M62 66Q50 30 66 12Q84 36 82 68Z', wing) +
  shape('M92 72L126 62L120 76L126 88L90 90Z', wing) +
  oval(66, 80, 36, 21, body) +
  oval(58, 89, 23, 11, belly) +
  dot(32, 66, 19, body) +
  shape('M16 60L0 68L16 74Z', '#f7a823') +
  dot(27, 62, 5, '#fff') +
  dot(26, 62, 3, '#222') +
  shape('M54 76Q62 34 108 20Q108 36 100 42Q104 52 92 58Q92 76 54 76Z', body, `stroke="${wing}" stroke-width="2"`);

export const props = {
  'flying-bird': flying('#f0604d', '#c43f30', '#ffd9b8'),
  'flying-crow': flying('#3d4148', '#23262b', '#50555e'),
  'gold-note':
    line('M46 100V28L104 14V86', '#ffc93c', 9) +
    line('M48 38L102 25', '#ffc93c', 16) +
    oval(31, 102, 19, 15, '#ffc93c') +
    oval(89, 88, 19, 15, '#ffc93c'),
  'lying-knife':
    shape('M46 54H126Q112 84 46 82Z', '#c3d0d8') +
    shape('M46 76Q100 78 121 62Q104 85 46 82Z', '#eef4f7') +
    rect(2, 53, 46, 16, '#4a3632', 7) +
    times(3, (i) => dot(13 + i * 12, 61, 2, steel)),
  'frying-pan':
    line('M88 70L123 56', darkWood, 9) +
    shape('M2 68Q6 98 30 98H64Q88 98 92 68Z', '#3d464c') +
    oval(47, 68, 45, 14, '#6b777f') +
    oval(47, 70, 38, 10, '#2c3338'),
  'tea-cup':
    oval(60, 108, 56, 11, '#d3e1e9') +
    dot(102, 64, 17, 'none', 'stroke="#3f8fd6" stroke-width="9"') +
    shape('M14 38H104Q104 108 59 108Q14 108 14 38Z', '#4f9be0') +
    oval(59, 38, 45, 10, '#d9ecfb') +
    times(4, (i) => dot(32 + i * 18, 66 + (i % 2) * 12, 5, '#fff')),
  'sun-hat':
    oval(64, 88, 62, 20, '#c9487c') +
    oval(64, 85, 60, 18, '#ee6fa0') +
    shape('M32 84Q30 36 64 36T96 84Q64 98 32 84Z', '#f78db5') +
    shape('M33 70Q64 84 95 70L96 84Q64 98 32 84Z', '#fff6e8'),
  'rubber-boot':
    shape('M52 8H104L102 116H16Q10 90 40 84Q56 78 54 60Z', '#ffc21f') +
    rect(48, 4, 60, 14, '#eda400', 5) +
    rect(12, 110, 93, 14, '#5d4a44', 5) +
    line('M66 28V62', '#ffe48a', 6),
  'grown-rose':
    line('M64 60V126', '#2e7d3c', 5) +
    shape('M64 112Q34 112 28 88Q58 86 64 112ZM64 102Q94 102 100 78Q70 76 64 102Z', '#3fa04a') +
    at(21, 0, 0.68, noto('rose')),
  cabin:
    rect(88, 24, 13, 32, '#8d959b') +
    shape('M20 70L64 32L108 70Z', darkWood) +
    times(6, (i) => rect(14, 66 + i * 10, 100, 10.5, i % 2 ? wood : '#a56832', 5)) +
    line('M7 72L64 26L121 72', '#5d4a44', 10) +
    rect(30, 84, 24, 42, '#5d3a1e', 3) +
    dot(49, 106, 2, '#f5c945') +
    rect(70, 84, 28, 24, '#ffe08a', 2) +
    line('M70 84h28v24H70ZM84 84v24M70 96h28', '#fff6e8', 2.5),
  'sitting-bear': sitting('bear', '#855c52', '#c9a087', '#6f4a41'),
  'sitting-fox': sitting('fox', '#f77c1e', '#fff1dc', '#c9560f', brushTail('#ee6c12')),
  'sitting-wolf': sitting('wolf', '#9ea3a6', '#e6e6e6', '#80868a', brushTail('#8b9195')),
  'sitting-lion': sitting(
    'lion',
    '#f6b93a',
    '#ffdf8e',
    '#e19d22',
    line('M86 118Q116 120 110 90', '#e19d22', 5) + oval(109, 85, 6, 9, '#8a552b'),
  ),
  'sitting-panda': sitting('panda', '#eeeeee', '#ffffff', '#37373a'),
  'sitting-frog':
    oval(64, 92, 34, 30, '#a5c21f') +
    oval(64, 98, 20, 22, '#e6efa6') +
    bothSides(oval(26, 104, 15, 19, '#8fae17') + line('M44 86L48 119M48 120l-8 4m8-4l7 4M24 120l-14 4m14-4l6 4', '#7e9d12', 7)) +
    head('frog', 0.7),
  'standing-alien':
    bothSides(line('M56 98v24h-7M50 66L34 86', '#7d57c9', 9) + dot(32, 89, 6, '#b5c2c4')) +
    rect(47, 54, 34, 48, '#9470e0', 13) +
    dot(64, 76, 6, '#ffe066') +
    head('alien', 0.48),
  'standing-robot':
    bothSides(line('M53 100v21h-7M42 66L28 78v14', '#7f98a5', 9) + dot(28, 95, 7, '#e5533d')) +
    rect(40, 56, 48, 48, '#9db8c4', 8) +
    rect(49, 65, 30, 16, '#3c5560', 4) +
    times(3, (i) => dot(53 + i * 11, 92, 3.6, ['#e5533d', '#ffd54a', '#66c26a'][i])) +
    head('robot', 0.47),
  'puffy-cloud':
    rect(2, 66, 124, 28, '#fff', 14) +
    dot(36, 66, 20, '#fff') +
    dot(70, 58, 28, '#fff') +
    dot(98, 72, 17, '#fff') +
    rect(12, 87, 104, 7, '#e3f0fa', 4),
  'steam-train': at(0, 80, 0.35, noto('locomotive')) + wagon(47, '#f2b134') + wagon(89, '#3f8fd6'),
  campfire: at(17, 8, 0.74, noto('fire')) + line('M22 118L104 98', darkWood, 15) + line('M24 98L106 118', wood, 15),
  bush:
    dot(30, 100, 27, '#3f9140') +
    dot(98, 100, 27, '#3f9140') +
    dot(64, 82, 36, '#52a847') +
    rect(24, 96, 80, 31, '#4a9f44', 14) +
    times(7, (i) => dot(20 + i * 14.5, 102 - ((i * 23) % 36), 3.6, '#ff7d8e')),
  barn:
    shape('M12 126V60L30 28L64 10L98 28L116 60V126Z', '#d1463a') +
    times(8, (i) => line(`M${22 + i * 12} 62V125`, '#b93a30', 1.5)) +
    line('M7 64L28 26L64 7L100 26L121 64', '#5d4a44', 8) +
    rect(40, 76, 48, 49, '#a83028') +
    line('M40 76h48v49H40ZM40 76l48 49M88 76l-48 49', '#fff6e8', 4) +
    dot(64, 46, 12, '#fff6e8') +
    dot(64, 46, 8, '#5d4a44'),
  windmill:
    shape('M40 127L50 48H78L88 127Z', '#f3e3c3') +
    shape('M70 48H78L88 127H76Z', '#dfc9a0') +
    shape('M45 50Q64 16 83 50Z', '#c9503c') +
    rect(56, 104, 16, 23, darkWood, 6) +
    times(
      4,
      (i) =>
        `<g transform="rotate(${40 + i * 90} 64 46)">${rect(64, -5, 13, 40, '#fffaf0', 1, `stroke="${wood}" stroke-width="1.6"`) + line('M64 46V-5M64 8h13M64 22h13', darkWood, 2.2)}</g>`,
    ) +
    dot(64, 46, 5, darkWood),
  igloo:
    shape('M4 122A60 68 0 0 1 124 122Z', '#f8fdff', 'stroke="#8fbfdc" stroke-width="2.5"') +
    line('M8 102H120M19 82H109M38 64H90M30 102V82M64 82V64M92 102V82M100 122V102M42 82V66M86 82V66M18 122V102', '#a9d0e6', 2) +
    shape('M34 123V108A23 24 0 0 1 80 108V123Z', '#e2f2fb', 'stroke="#8fbfdc" stroke-width="2.5"') +
    shape('M43 124V110A14 15 0 0 1 71 110V124Z', '#34597a'),
  iceberg:
    shape('M2 120L22 78L38 84L60 34L84 70L98 62L126 120Z', '#f4fbff') +
    shape('M60 34L84 70L98 62L126 120H74L66 80Z', '#b2dcf2') +
    shape('M22 78L38 84L34 120H20Z', '#d3ecfa'),
  pyramid:
    shape('M1 124L66 42L88 124Z', '#efbb62') +
    shape('M66 42L127 124H88Z', '#c58b3c') +
    times(6, (i) => line(`M${57.5 - i * 9.2} ${54 + i * 11.7}H${69 + i * 3.1}`, '#cf9846', 1.2)) +
    shape('M42 124v-15h11v15Z', '#7b5225'),
  well:
    bothSides(rect(28, 30, 7, 60, darkWood)) +
    line('M32 52H106v10', wood, 4) +
    line('M64 52V68', '#e9d7ac', 2) +
    shape('M55 66h18l-3 14H58Z', steel) +
    shape('M12 40L36 6H92L116 40Z', '#c9503c') +
    rect(22, 88, 84, 39, '#9ea7ad', 6) +
    line('M23 107H105M44 92v15M84 92v15M64 107v19', '#7e888f', 2) +
    rect(18, 84, 92, 10, '#bcc4c9', 5),
  swing:
    line('M46 18V94M82 18V94', '#7b8790', 2.5) +
    rect(38, 92, 52, 8, '#f2b134', 4) +
    bothSides(line('M22 16L5 124M22 16L32 124', '#e5533d', 6)) +
    line('M18 16H110', '#3f8fd6', 8),
  bench:
    bothSides(line('M20 62V124', '#47525a', 6)) +
    times(2, (i) => rect(8, 58 + i * 16, 112, 12, wood, 4)) +
    rect(2, 94, 124, 11, '#d3924f', 4),
  barrel:
    shape('M32 10H96Q120 68 96 126H32Q8 68 32 10Z', wood) +
    line('M50 12Q40 68 50 125M78 12Q88 68 78 125M64 12V125', darkWood, 2) +
    line('M24 38H104M24 98H104', '#5b666e', 8) +
    oval(64, 11, 32, 7, '#d9a066'),
  'striped-shirt':
    shape('M44 14Q64 30 84 14L124 36L110 62L96 55V116H32V55L18 62L4 36Z', '#ffc21f') +
    line('M35 66H93M35 82H93M35 98H93', '#fff6e0', 6) +
    line('M44 15Q64 34 84 15', '#e5533d', 5),
  towel: rect(30, 8, 68, 112, '#ff9f8a', 6) + rect(30, 8, 68, 78, '#ff8068', 6) + line('M32 66H96M32 75H96M32 108H96', '#fff', 4),
  'made-bed':
    rect(2, 58, 8, 68, darkWood, 4) +
    rect(8, 96, 114, 18, wood) +
    rect(10, 86, 110, 14, '#fff', 5) +
    rect(12, 74, 30, 15, '#fff3d6', 7) +
    rect(40, 80, 80, 28, '#4f9be0', 7) +
    rect(40, 80, 13, 28, '#a9d3f7', 5) +
    times(8, (i) => dot(61 + i * 7.4, 89 + (i % 2) * 10, 2.2, '#ffe680')) +
    rect(118, 78, 8, 48, darkWood, 4),
  sofa:
    bothSides(rect(14, 116, 7, 10, darkWood, 2)) +
    rect(12, 62, 104, 46, '#d6584a', 12) +
    rect(8, 102, 112, 16, '#b8443a', 4) +
    bothSides(rect(18, 93, 45.5, 14, '#ee7665', 6) + rect(1, 82, 18, 34, '#c94d41', 8)) +
    line('M64 66V92', '#b8443a', 1.5) +
    rect(24, 74, 20, 20, '#ffd66b', 5, 'transform="rotate(-10 34 84)"'),
  'floor-lamp':
    line('M64 36V122', '#6b5b50', 4) +
    oval(64, 123, 17, 4, '#6b5b50') +
    shape('M50 2H78L90 42H38Z', '#ffd15c') +
    rect(37, 39, 54, 5, '#f0a92e', 2),
  fridge:
    rect(32, 2, 64, 124, '#8fd3d0', 8) +
    rect(86, 4, 10, 120, '#76bfbc', 6) +
    line('M33 44H95', '#5aa3a1', 2) +
    line('M41 20V35M41 54V78', '#fff', 4) +
    rect(60, 58, 17, 21, '#fffbe6', 1) +
    dot(68, 58, 3, '#e5533d'),
  oven:
    bothSides(rect(24, 14, 32, 7, '#3d464c', 3)) +
    rect(12, 20, 104, 106, '#e9eef1', 6) +
    rect(12, 20, 104, 24, steel, 5) +
    times(4, (i) => dot(30 + i * 22.6, 32, 5.5, '#47525a')) +
    rect(24, 62, 80, 50, '#3d464c', 6) +
    rect(31, 69, 66, 36, '#f5a742', 4) +
    line('M33 94H95', '#a9661f', 2) +
    line('M28 53H100', '#7f8d96', 5),
  piano:
    rect(8, 26, 112, 88, '#4a3632', 3) +
    rect(4, 22, 120, 7, '#35251f', 3) +
    rect(48, 38, 32, 24, '#fffaf0', 1) +
    line('M52 45h24M52 51h24M52 57h24', '#998', 1) +
    rect(2, 68, 124, 22, '#35251f', 3) +
    rect(8, 70, 112, 15, '#fff') +
    times(
      16,
      (i) =>
        line(`M${15 + i * 7} 70v15`, '#bbb', 0.7) + ([2, 6, 9, 13, 15].includes(i) ? '' : rect(13 + i * 7, 70, 4, 9, '#222')),
    ) +
    bothSides(rect(7, 88, 9, 38, '#35251f', 2) + rect(54, 112, 7, 5, '#f2c14e', 2)),
  sink:
    line('M64 40V20Q64 10 76 12v8', '#8499a6', 6) +
    bothSides(rect(44, 30, 10, 10, '#8499a6', 3)) +
    shape('M52 70H76L82 126H46Z', '#e3ecf1', 'stroke="#b4c6d1" stroke-width="2"') +
    shape('M16 42H112Q108 78 64 78Q20 78 16 42Z', '#fff', 'stroke="#b4c6d1" stroke-width="2"') +
    rect(12, 38, 104, 9, '#d3e1e9', 4),
  'wall-clock':
    dot(64, 64, 62, '#e5533d') +
    dot(64, 64, 51, '#fffdf5') +
    times(12, (i) => line('M64 19v7', '#6b5b50', 3.5, `transform="rotate(${i * 30} 64 64)"`)) +
    line('M44 50L64 64L92 42', '#3d3530', 6) +
    dot(64, 64, 6, '#e5533d'),
  'desk-globe':
    at(20, 4, 0.68, noto('globe-showing-americas')) +
    line('M92 8A50 50 0 0 1 34 88M64 99V120', '#c99a3a', 5) +
    oval(64, 121, 26, 6, darkWood),
};
