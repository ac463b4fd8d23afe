// The five sounds of the game, synthesised with sox: 44.1 kHz mono 16-bit
// PCM, normalised to -1 dBFS, each well under 1.5 seconds.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const FORMAT = ['-r', '44100', '-b', '16', '-c', '1'];
// Repeatable mode: fixed seeds for noise and dither, so the files only change with the recipe.
const sox = (args) => execFileSync('sox', ['-R', ...args]);

// Each sound is a list of notes: [start s, duration s, synth wave, frequency, effects...].
const SOUNDS = {
  // Error buzz: two short square buzzes falling a fourth ("uh-oh"), with
  // nothing below 300 Hz, so that laptop speakers carry it as loud as the others.
  carte_er: [
    [0, 0.12, 'square', 440, 'vol', '0.5', 'highpass', '300', 'lowpass', '3200', 'fade', 'q', '0.005', '0.12', '0.03'],
    [0.15, 0.19, 'square', 330, 'vol', '0.5', 'highpass', '300', 'lowpass', '3200', 'fade', 'q', '0.005', '0.19', '0.08'],
  ],
  // Bright confirmation: two plucked notes rising a fifth.
  carte_ok: [
    [0, 0.25, 'pluck', 1046.5, 'lowpass', '6000', 'fade', 'q', '0.002', '0.25', '0.15'],
    [0.09, 0.4, 'pluck', 1568, 'lowpass', '6000', 'fade', 'q', '0.002', '0.4', '0.3'],
  ],
  // Small fanfare: a rising major arpeggio ending on a held chord.
  carte_ga: [
    [0, 0.14, 'sawtooth', 523.25, 'lowpass', '2200', 'fade', 'q', '0.01', '0.14', '0.04'],
    [0.15, 0.14, 'sawtooth', 659.25, 'lowpass', '2200', 'fade', 'q', '0.01', '0.14', '0.04'],
    [0.3, 0.14, 'sawtooth', 783.99, 'lowpass', '2200', 'fade', 'q', '0.01', '0.14', '0.04'],
    [0.45, 0.75, 'sawtooth', 1046.5, 'lowpass', '2400', 'tremolo', '6', '15', 'fade', 'q', '0.01', '0.75', '0.35'],
    [0.45, 0.75, 'sawtooth', 659.25, 'lowpass', '1800', 'fade', 'q', '0.01', '0.75', '0.35'],
    [0.45, 0.75, 'sawtooth', 783.99, 'lowpass', '1800', 'fade', 'q', '0.01', '0.75', '0.35'],
  ],
  // Falling "lost" motif: four soft notes sliding down, the last one wavering.
  carte_pe: [
    [0, 0.22, 'triangle', 392, 'fade', 'q', '0.01', '0.22', '0.06'],
    [0.22, 0.22, 'triangle', 369.99, 'fade', 'q', '0.01', '0.22', '0.06'],
    [0.44, 0.22, 'triangle', 349.23, 'fade', 'q', '0.01', '0.22', '0.06'],
    [0.66, 0.7, 'triangle', '329.63-293.66', 'tremolo', '5', '35', 'fade', 'q', '0.01', '0.7', '0.45'],
  ],
  // Page-turn chime: a short paper swish, then a bell-like ping.
  carte_hl: [
    [0, 0.22, 'pinknoise', '', 'vol', '0.3', 'highpass', '2500', 'lowpass', '7000', 'fade', 'h', '0.12', '0.22', '0.1'],
    [0.16, 0.8, 'sine', 1760, 'fade', 'p', '0.003', '0.8', '0.78'],
    [0.16, 0.8, 'sine', 4410, 'vol', '0.25', 'fade', 'p', '0.003', '0.8', '0.78'],
    [0.16, 0.8, 'sine', 2637, 'vol', '0.4', 'fade', 'p', '0.003', '0.8', '0.78'],
  ],
};

function renderNote(dir, k, [start, duration, wave, frequency, ...effects]) {
  const out = join(dir, `note${k}.wav`);
  const synth = ['synth', String(duration), wave, ...(frequency === '' ? [] : [String(frequency)])];
  // Headroom before filtering; the mix is normalised afterwards.
  sox(['-n', ...FORMAT, out, ...synth, 'vol', '0.5', ...effects, 'pad', String(start)]);
  return out;
}

export function makeSounds(assets) {
  mkdirSync(join(assets, 'sons'), { recursive: true });
  const dir = mkdtempSync(join(tmpdir(), 'ostral-sons-'));
  try {
    for (const [name, notes] of Object.entries(SOUNDS)) {
      const parts = notes.map((n, k) => renderNote(dir, k, n));
      const mixed = parts.length > 1 ? ['-m', ...parts] : parts;
      sox([...mixed, ...FORMAT, join(assets, 'sons', `${name}.wav`), 'gain', '-n', '-1']);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
