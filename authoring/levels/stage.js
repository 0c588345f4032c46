// What a scene is described with: layers of backdrop, the words that name parts of it, and zones for things.
import { thingCalled } from './things.js';

export class Stage {
  backdrop = '';
  features = [];
  zones = [];
  keptClear = [];
  hasWriting = false; // such a backdrop is never mirrored

  /** `take` counts the earlier pictures of the same scene, so that each gets its own colours. */
  constructor(random, take) {
    this.random = random;
    this.take = take;
  }

  vary(choices) {
    return choices[this.take % choices.length];
  }

  draw(...layers) {
    this.backdrop += layers.join('');
  }

  /** Makes a part of the backdrop a word. Vague ones (the sky, a wall) are used only when nothing better is left. */
  name(id, x, y, w, h, { vague = false, clear = false } = {}) {
    this.features.push({ thing: thingCalled(id), x, y, w, h, vague });
    if (clear) this.keepClear(x, y, w, h);
  }

  keepClear(x, y, w, h) {
    this.keptClear.push({ x, y, w, h });
  }

  /**
   * Room for up to `count` of the named things between xs[0] and xs[1]; a name ending in "!" is always there.
   * ys bounds their feet (stand, swim, heap), their middle (float) or their top (hang).
   */
  zone(pose, xs, ys, scale, count, names) {
    const ids = names.split(' ');
    const fixed = ids.filter((id) => id.endsWith('!')).map((id) => thingCalled(id.slice(0, -1)));
    const choices = ids.filter((id) => !id.endsWith('!')).map(thingCalled);
    this.zones.push({ pose, xs, ys, scale, count, fixed, choices });
  }

  stand(...zone) {
    this.zone('stand', ...zone);
  }
  swim(...zone) {
    this.zone('swim', ...zone);
  }
  heap(...zone) {
    this.zone('heap', ...zone);
  }
  float(...zone) {
    this.zone('float', ...zone);
  }
  hang(...zone) {
    this.zone('hang', ...zone);
  }
}
