// The circles placed on the map, the cheat button's icons and the lamps.
import { pngPair, svgDoc } from './lib/render.js';

// A glossy disc: colour at the rim, lighter towards the top left, black outline.
function disc(id, size, colour, light, ring = '#000', extra = '') {
  const c = size / 2;
  const r = c - 1.1;
  return `<defs><radialGradient id="${id}" cx="0.38" cy="0.32" r="0.75">`
    + `<stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${colour}"/></radialGradient></defs>`
    + `<circle cx="${c}" cy="${c}" r="${r}" fill="url(#${id})" stroke="${ring}" stroke-width="1.4"/>${extra}`;
}

// A question mark drawn as strokes, so that no font is needed.
function questionMark(cx, cy, scale, colour) {
  const s = (v) => (v * scale).toFixed(2);
  return `<g transform="translate(${cx} ${cy})" fill="none" stroke="${colour}" stroke-linecap="round" stroke-width="${s(2.1)}">`
    + `<path d="M${s(-2.8)},${s(-2.6)} a${s(2.9)},${s(2.9)} 0 1 1 ${s(4.1)},${s(2.65)} c${s(-1)},${s(0.45)} ${s(-1.3)},${s(1.1)} ${s(-1.3)},${s(2.2)} v${s(0.5)}"/>`
    + `<circle cx="0" cy="${s(5.3)}" r="${s(1.25)}" fill="${colour}" stroke="none"/></g>`;
}

const CIRCLES = {
  // The designed circle: red, outlined in black, with a white centre like a map pin.
  rond: (z) => svgDoc(20, 20, z, null, disc('g', 20, '#c8191e', '#ff6b5e',
    '#000', '<circle cx="10" cy="10" r="2.4" fill="#fff" stroke="#000" stroke-width="0.6"/>')),
  rondjaune: (z) => svgDoc(20, 20, z, null, disc('g', 20, '#f2b705', '#fff59a')),
  rondrouge: (z) => svgDoc(20, 20, z, null, disc('g', 20, '#d3161b', '#ff8a80')),
  rondnoir: (z) => svgDoc(20, 20, z, null, disc('g', 20, '#000', '#5b5b5b', '#000',
    '<circle cx="10" cy="10" r="5" fill="none" stroke="#fff" stroke-width="1.2"/>')),
  // Circle of the capitals and flags stages at the easy level: white, ringed in
  // the highlight colour, so that it stands out on the coloured overlays.
  rond_inv: (z) => svgDoc(20, 20, z, null, disc('g', 20, '#ffffff', '#ffffff', '#000',
    '<circle cx="10" cy="10" r="5.6" fill="none" stroke="#f0641e" stroke-width="2.6"/>')),
  rondcible: (z) => svgDoc(23, 23, z, null, disc('g', 23, '#d3161b', '#ff6b5e', '#000',
    '<circle cx="11.5" cy="11.5" r="7" fill="#fff"/><circle cx="11.5" cy="11.5" r="4.6" fill="#d3161b"/>'
    + '<circle cx="11.5" cy="11.5" r="2.2" fill="#fff"/>'
    + '<path d="M11.5 0.5v5M11.5 17.5v5M0.5 11.5h5M17.5 11.5h5" stroke="#000" stroke-width="1.1"/>')),
  interrogation: (z) => svgDoc(23, 23, z, null, disc('g', 23, '#1f5fbf', '#6fa8ff', '#000',
    questionMark(11.5, 10.6, 1.25, '#fff'))),
};

function bulb(lit) {
  const glass = lit ? 'url(#lit)' : 'url(#off)';
  const edge = lit ? '#a86a00' : '#6d747c';
  const rays = lit
    ? '<g stroke="#f5a300" stroke-width="1.6" stroke-linecap="round">'
      + '<path d="M16 1.2v2.6M4.6 5.6l1.9 1.9M27.4 5.6l-1.9 1.9M1.2 15h2.6M28.2 15h2.6"/></g>'
    : '';
  const filament = lit ? '#c0392b' : '#8a9099';
  return `<defs>
<radialGradient id="lit" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#fffbe0"/><stop offset="0.55" stop-color="#ffe14d"/><stop offset="1" stop-color="#f5b400"/></radialGradient>
<radialGradient id="off" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#c9ced4"/></radialGradient>
</defs>${rays}
<path d="M16 5.2c-5.3 0-9.2 3.9-9.2 8.9 0 3.3 1.7 5.3 3.2 7 .9 1 1.4 2 1.4 3.3h9.2c0-1.3.5-2.3 1.4-3.3 1.5-1.7 3.2-3.7 3.2-7 0-5-3.9-8.9-9.2-8.9z" fill="${glass}" stroke="${edge}" stroke-width="1.2"/>
<path d="M13.6 24.3l-.6-6.4 1.6 1.6 1.4-1.6 1.4 1.6 1.6-1.6-.6 6.4" fill="none" stroke="${filament}" stroke-width="0.9" stroke-linejoin="round"/>
<rect x="11.6" y="24.4" width="8.8" height="5" rx="1.2" fill="#9aa1a8" stroke="#50565c" stroke-width="0.9"/>
<path d="M11.8 26h8.4M11.8 27.7h8.4" stroke="#50565c" stroke-width="0.7"/>
<path d="M14.2 29.4h3.6l-.6 1.6h-2.4z" fill="#50565c"/>`;
}

// The cheat button's own icon: a magnifying glass over a question mark.
function cheatIcon() {
  return `<circle cx="13" cy="13" r="9.4" fill="#e9f3ff" stroke="#2d3a46" stroke-width="2.4"/>
${questionMark(13, 12.2, 1.45, '#1f5fbf')}
<path d="M20 20l8.6 8.6" stroke="#2d3a46" stroke-width="4.2" stroke-linecap="round"/>
<path d="M20.6 20.6l7.4 7.4" stroke="#c28a3c" stroke-width="2" stroke-linecap="round"/>`;
}

export function drawIcons(assets) {
  for (const [name, draw] of Object.entries(CIRCLES)) pngPair(`${assets}/${name}.png`, draw);
  pngPair(`${assets}/ampoule_allumee.png`, (z) => svgDoc(32, 32, z, null, bulb(true)));
  pngPair(`${assets}/ampoule_eteinte.png`, (z) => svgDoc(32, 32, z, null, bulb(false)));
  pngPair(`${assets}/icone_gruge.png`, (z) => svgDoc(32, 32, z, null, cheatIcon()));
}
