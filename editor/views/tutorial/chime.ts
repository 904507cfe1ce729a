// The two-note beep of a finished step: 880 Hz, then 1320 Hz after 0.08 s,
// fading from gain 0.08 to 0.001 over 0.3 s. A browser without sound (or one
// that refuses to start it) simply stays quiet.
let context: AudioContext | null = null;

export function playChime(): void {
  try {
    context ??= new AudioContext();
    const now = context.currentTime;
    const tone = context.createOscillator();
    const gain = context.createGain();
    tone.frequency.setValueAtTime(880, now);
    tone.frequency.setValueAtTime(1320, now + 0.08);
    gain.gain.setValueAtTime(0.08, now);
    gain.gain.exponentialRampToValueAtTime(0.001, now + 0.3);
    tone.connect(gain).connect(context.destination);
    tone.start(now);
    tone.stop(now + 0.3);
  } catch {
    // no sound is no problem
  }
}
