// Small builders of SVG text. Pictures are 640 x 355 with y pointing down.
export const W = 640;
export const H = 355;

export const rect = (x, y, w, h, fill, round = 0, more = '') =>
  `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${round}" fill="${fill}" ${more}/>`;
export const oval = (x, y, rx, ry, fill, more = '') =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}" ${more}/>`;
export const dot = (x, y, r, fill, more) => oval(x, y, r, r, fill, more);
export const shape = (d, fill, more = '') => `<path d="${d}" fill="${fill}" ${more}/>`;
export const line = (d, colour, width, more = '') =>
  shape(d, 'none', `stroke="${colour}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round" ${more}`);
export const at = (x, y, scale, body) => `<g transform="translate(${x} ${y}) scale(${scale})">${body}</g>`;
export const faint = (opacity, body) => `<g opacity="${opacity}">${body}</g>`;
export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');
export const document = (w, h, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}">${body}</svg>`;

/** Calls draw with a fill that runs from the top colour to the bottom one. */
export function shaded(top, bottom, draw) {
  const id = `g${top}${bottom}`.replaceAll('#', '');
  return (
    `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    draw(`url(#${id})`)
  );
}
export const band = (y, h, top, bottom) => shaded(top, bottom, (fill) => rect(0, y, W, h, fill));
