// The splash illustration and the application icon: Europe on a globe,
// in the map's colours, with a few of the game's circles on it.
import { writeFileSync } from 'node:fs';
import * as topojson from 'topojson-client';
import { geoOrthographic, geoPath, geoGraticule10 } from 'd3-geo';
import { countries } from './lib/countries.js';
import { loadTopology, europe2001 } from './lib/geography.js';
import * as P from './lib/palette.js';
import { pngPair, svgDoc, svgToPng } from './lib/render.js';

const CAPITALS = [[2.35, 48.86], [12.5, 41.9], [13.4, 52.52], [-3.7, 40.42], [21.01, 52.23], [18.07, 59.33]];

function globe(europe, colourOf, { cx, cy, r, centre, markers, digits }) {
  const projection = geoOrthographic().rotate([-centre[0], -centre[1]]).scale(r).translate([cx, cy]).precision(0.3);
  const path = geoPath(projection).digits(digits);
  const game = (g) => typeof g.properties.group === 'number';
  const parts = [
    `<defs><radialGradient id="sea" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#cfe6f7"/>`
      + `<stop offset="1" stop-color="#6fa6d0"/></radialGradient>`
      + `<radialGradient id="shine" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#fff" stop-opacity="0.35"/>`
      + `<stop offset="0.6" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#0b2a45" stop-opacity="0.25"/></radialGradient></defs>`,
    `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#sea)"/>`,
    `<path d="${path(geoGraticule10())}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="${r / 140}"/>`,
    `<path d="${path(topojson.merge(europe.topology, europe.geometries.filter((g) => !game(g))))}" fill="${P.LAND_OTHER}"/>`,
    ...countries.filter((c) => !c.dot).map((c) => {
      const shape = topojson.merge(europe.topology, europe.geometries.filter((g) => g.properties.group === c.index));
      return `<path d="${path(shape)}" fill="${colourOf(c.index)}"/>`;
    }),
    `<path d="${path(topojson.mesh(europe.topology, europe.collection))}" fill="none" stroke="${P.BORDER}" stroke-width="${r / 200}" stroke-linejoin="round"/>`,
    `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#shine)" stroke="#2d4b66" stroke-width="${r / 70}"/>`,
    ...markers.map(([lonlat, fill, size]) => {
      const [x, y] = projection(lonlat);
      return `<circle cx="${x.toFixed(2)}" cy="${y.toFixed(2)}" r="${size}" fill="${fill}" stroke="#000" stroke-width="${size / 3.5}"/>`;
    }),
  ];
  return parts.join('\n');
}

export function drawGlobes(colourOf, assets) {
  const europe = europe2001(loadTopology('50m'));
  // The splash shows the top of a large globe: Europe fills the picture and
  // the horizon curves away at the upper corners.
  const splashMarkers = CAPITALS.map((p, k) => [p, k % 3 === 2 ? '#f2b705' : '#d3161b', 2.6]);
  pngPair(`${assets}/patience.png`, (z) => svgDoc(179, 156, z, null,
    globe(europe, colourOf, { cx: 89.5, cy: 158, r: 156, centre: [16, 22], markers: splashMarkers, digits: 2 })));

  // The icon is shown small: the coarsest shapes keep its file light.
  const icon = svgDoc(256, 256, 1, null,
    globe(europe2001(loadTopology('110m')), colourOf, { cx: 128, cy: 128, r: 120, centre: [14, 38], digits: 1,
      markers: [[[2.35, 48.86], '#d3161b', 11]] }));
  writeFileSync(`${assets}/icone_ostral.svg`, `${icon}\n`);
  for (const size of [48, 64, 128, 256]) {
    svgToPng(icon.replace('width="256" height="256"', `width="${size}" height="${size}"`), `${assets}/icone_ostral_${size}.png`);
  }
}
