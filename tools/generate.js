// Regenerates every picture and sound of the game and its resource list.
// Usage: npm run generate (in tools/); outputs go to ../assets.
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';
import { drawMap } from './draw_map.js';
import { drawFlags } from './draw_flags.js';
import { drawIcons } from './draw_icons.js';
import { drawGlobes } from './draw_globe.js';
import { overlayColours } from './lib/palette.js';
import { loadTopology, europe2001, mapProjection } from './lib/geography.js';
import { makeSounds } from './make_sounds.js';
import { writeQrc } from './write_qrc.js';

const assets = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'assets');
const europe = europe2001(loadTopology('10m'));
const { colourOf } = overlayColours(europe, mapProjection());
drawMap(europe, colourOf, assets);
drawGlobes(colourOf, assets);
drawFlags(assets);
drawIcons(assets);
makeSounds(assets);
writeQrc(assets);
