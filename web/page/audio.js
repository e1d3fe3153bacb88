// The game's sound in the page, for engine/web/web_audio.cpp: every sound file is decoded before
// the game's first frame, effects and music play through Web Audio with the desktop mixer's
// volume rules. The browser starts the AudioContext suspended: it is resumed on the player's first
// pointer or key gesture, suspended while the game is away (its tab hidden, the phone upright) and
// resumed when it is back.
(function () {
    "use strict";

    // As many effects at once as the desktop mixer has channels; one more plays nothing.
    const kVoices = 32;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) {
        console.warn("no Web Audio in this browser: the game plays without sound");
        return;
    }
    const context = new AudioContextClass();
    const buffers = new Map(); // path -> AudioBuffer, or null when the file did not decode
    const voices = new Map(); // id -> { path, loop, rate, pan, gain, source, volume }
    const warned = new Set();
    let pending = 0;
    let nextId = 1;
    let effectsVolume = 1;
    let music = null; // { path, loop, source }
    let gestured = false;
    const musicVolume = context.createGain();
    musicVolume.connect(context.destination);

    // A NaN level is silence, as no level at all.
    const clamp = (v, low, high) => (Number.isNaN(v) ? low : Math.min(high, Math.max(low, v)));
    const level = (v) => clamp(v, 0, 1);
    // The mixer's rate: 1 (the file as it is) unless a positive pitch, kept within three octaves.
    const rate = (pitch) => (pitch > 0 ? clamp(pitch, 0.125, 8) : 1);

    function warnOnce(message) {
        if (warned.has(message)) return;
        warned.add(message);
        console.warn(message);
    }

    function bufferOf(path, what) {
        const buffer = buffers.get(path);
        if (!buffer) warnOnce("cannot load " + what + " " + path + (buffers.has(path) ? ": it did not decode" : ": not preloaded"));
        return buffer;
    }

    // The desktop mixer's balance: the far side fades out as pan moves to the near one, the near
    // side stays at full level (a mono sound feeds both sides).
    function balance(pan) {
        const p = clamp(pan, -1, 1);
        // The splitter takes channels as they come, so a mono sound is first made stereo.
        const stereo = context.createGain();
        stereo.channelCount = 2;
        stereo.channelCountMode = "explicit";
        stereo.channelInterpretation = "speakers";
        const split = context.createChannelSplitter(2);
        stereo.connect(split);
        const merge = context.createChannelMerger(2);
        [1 - p, 1 + p].forEach((side, channel) => {
            const g = context.createGain();
            g.gain.value = Math.min(1, side);
            split.connect(g, channel);
            g.connect(merge, 0, channel);
        });
        return { input: stereo, output: merge };
    }

    function stopSource(source) {
        source.onended = null;
        try {
            source.stop();
        } catch (e) {
            // never started: nothing to stop
        }
        source.disconnect();
    }

    const api = {
        // Decodes one file's bytes (an ArrayBuffer the caller gives up); the game waits for
        // pending() to reach 0 before its first frame. A file that does not decode plays nothing.
        decode(path, bytes) {
            pending += 1;
            const done = () => {
                pending -= 1;
            };
            context.decodeAudioData(bytes).then(
                (buffer) => {
                    buffers.set(path, buffer);
                    done();
                },
                (error) => {
                    buffers.set(path, null);
                    warnOnce("cannot decode sound " + path + ": " + (error && error.message ? error.message : error));
                    done();
                }
            );
        },
        pending: () => pending,

        playMusic(path, loop) {
            const buffer = bufferOf(path, "music");
            if (!buffer) return;
            api.stopMusic();
            const source = context.createBufferSource();
            source.buffer = buffer;
            source.loop = loop;
            source.connect(musicVolume);
            source.onended = () => {
                if (music && music.source === source) music = null;
            };
            // A track started before the context runs begins when it resumes: music is a state.
            source.start();
            music = { path, loop, source };
        },
        stopMusic() {
            if (!music) return;
            stopSource(music.source);
            music = null;
        },
        setMusicVolume(volume) {
            musicVolume.gain.value = level(volume);
        },

        // The effect's id, or 0 when nothing plays (undecoded, no free voice, or a one-shot while
        // the context is not running, which would otherwise sound late, all at once, on resume).
        playEffect(path, loop, pitch, pan, gain) {
            const buffer = bufferOf(path, "sound");
            if (!buffer || voices.size >= kVoices) return 0;
            if (!loop && context.state !== "running") return 0;
            const id = nextId++;
            const source = context.createBufferSource();
            source.buffer = buffer;
            source.loop = loop;
            source.playbackRate.value = rate(pitch);
            const sides = balance(pan);
            const volume = context.createGain();
            volume.gain.value = level(gain * effectsVolume);
            source.connect(sides.input);
            sides.output.connect(volume);
            volume.connect(context.destination);
            source.onended = () => voices.delete(id);
            source.start();
            voices.set(id, { path, loop, rate: source.playbackRate.value, pan: clamp(pan, -1, 1), gain, source, volume });
            return id;
        },
        stopEffect(id) {
            const voice = voices.get(id);
            if (!voice) return;
            stopSource(voice.source);
            voices.delete(id);
        },
        stopAllEffects() {
            voices.forEach((voice) => stopSource(voice.source));
            voices.clear();
        },
        setEffectsVolume(volume) {
            effectsVolume = volume;
            voices.forEach((voice) => {
                voice.volume.gain.value = level(voice.gain * volume);
            });
        },

        // What plays now, for tests and the console.
        state() {
            return {
                context: context.state,
                musicVolume: musicVolume.gain.value,
                music: music && { path: music.path, loop: music.loop },
                effects: Array.from(voices, ([id, v]) => ({
                    id,
                    path: v.path,
                    loop: v.loop,
                    rate: v.rate,
                    pan: v.pan,
                    volume: v.volume.gain.value,
                })),
            };
        },
    };

    function resumeIfShown() {
        if (gestured && !islandScreen.away()) context.resume().catch(() => {});
    }
    // Gestures that let a page start sound (Escape is not one of them for the browser).
    const gestures = ["pointerdown", "pointerup", "touchend", "keydown", "click"];
    function onGesture() {
        gestured = true;
        resumeIfShown();
        if (context.state === "running") gestures.forEach((type) => window.removeEventListener(type, onGesture, true));
    }
    gestures.forEach((type) => window.addEventListener(type, onGesture, true));
    // Silent while the game is away: its tab hidden or the phone upright.
    islandScreen.onAway((away) => {
        if (away) context.suspend().catch(() => {});
        else resumeIfShown();
    });
    // A context the browser let start at once (autoplay allowed) counts as unlocked.
    if (context.state === "running") gestured = true;

    window.islandAudio = api;
})();
