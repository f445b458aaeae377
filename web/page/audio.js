// The game's sound through WebAudio: what WebAudioEngine (engine/backend/web)
// asks for, by the content file's path in the game's file system. Browsers start
// no sound before the page's first gesture: until then nothing is made, the music
// asked for is remembered and starts with the first touch, and effects are dropped
// (nobody could hear them). Sounds are decoded once by decodeAudioData.
'use strict';

function makeScrubAudio(readFile) {
  var ctx = null, musicBus = null, effectsBus = null;
  var decoded = {};             // path -> Promise of an AudioBuffer (null when undecodable)
  var reported = {};
  var music = { path: '', loop: true, volume: 1, playing: false, paused: false,
                source: null, startedAt: 0, offset: 0, token: 0 };
  var effects = {}, nextId = 0, effectsPaused = false, effectsVolume = 1;
  var suspended = false;

  function buffer(path) {
    if (!ctx) return Promise.resolve(null);
    if (!decoded[path]) {
      decoded[path] = new Promise(function (resolve) {
        var bytes;
        try { bytes = readFile(path); } catch (e) { bytes = null; }
        if (!bytes) { resolve(null); return; }
        ctx.decodeAudioData(bytes.slice().buffer, resolve, function (e) {
          // The desktop's line for a sound it cannot decode.
          if (!reported[path]) {
            console.log('W/engine: audio: cannot decode ' + path.split('/').pop() + ': ' +
                        ((e && e.message) || 'not a sound the browser can decode'));
          }
          reported[path] = true;
          resolve(null);
        });
      });
    }
    return decoded[path];
  }

  function stopMusicSource() {
    music.token++;
    if (music.source) { try { music.source.stop(); } catch (e) {} music.source.disconnect(); }
    music.source = null;
  }

  function startMusic() {
    stopMusicSource();
    if (!ctx || !music.playing || music.paused || !music.path) return;
    var token = music.token;
    buffer(music.path).then(function (b) {
      if (!b || token !== music.token) return;
      var s = ctx.createBufferSource();
      s.buffer = b;
      s.loop = music.loop;
      s.connect(musicBus);
      var offset = music.offset % b.duration;
      s.start(0, offset);
      music.source = s;
      music.startedAt = ctx.currentTime - offset;
      s.onended = function () { if (music.source === s && !music.loop) music.playing = false; };
    });
  }

  function position() {
    if (!ctx || !music.source || !music.source.buffer) return music.offset;
    return (ctx.currentTime - music.startedAt) % music.source.buffer.duration;
  }

  var played = 0;
  var api = {
    // What is heard now, for people and tests looking from outside the page.
    state: function () {
      return { started: !!ctx, running: !!ctx && ctx.state === 'running',
               music: music.playing ? music.path.split('/').pop() : '',
               musicHeard: !!music.source && !music.paused,
               effectsPlaying: Object.keys(effects).length, effectsPlayed: played };
    },
    // The page's first gesture: sound may start now.
    unlock: function () {
      if (ctx) { if (!suspended && ctx.state !== 'running') ctx.resume(); return; }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      ctx = new Context();
      musicBus = ctx.createGain();
      musicBus.gain.value = music.volume;
      musicBus.connect(ctx.destination);
      effectsBus = ctx.createGain();
      effectsBus.gain.value = effectsVolume;
      effectsBus.connect(ctx.destination);
      if (suspended) ctx.suspend();
      startMusic();
    },
    suspend: function () { suspended = true; if (ctx) ctx.suspend(); },
    resume: function () { suspended = false; if (ctx) ctx.resume(); },
    load: function (path) { buffer(path); },
    playMusic: function (path, loop, volume) {
      music.path = path; music.loop = !!loop; music.playing = true; music.paused = false; music.offset = 0;
      api.musicVolume('', volume);
      startMusic();
    },
    stopMusic: function () { music.playing = false; music.paused = false; music.offset = 0; stopMusicSource(); },
    pauseMusic: function () {
      if (!music.playing || music.paused) return;
      music.offset = position();
      music.paused = true;
      stopMusicSource();
    },
    resumeMusic: function () {
      if (!music.playing || !music.paused) return;
      music.paused = false;
      startMusic();
    },
    musicVolume: function (_, v) { music.volume = v; if (musicBus) musicBus.gain.value = v; },
    playEffect: function (path, loop, rate, pan, gain) {
      if (!ctx || effectsPaused) return 0;
      var id = ++nextId;
      var entry = { source: null, stopped: false };
      effects[id] = entry;
      buffer(path).then(function (b) {
        if (!b || entry.stopped) { delete effects[id]; return; }
        var s = ctx.createBufferSource();
        s.buffer = b;
        s.loop = !!loop;
        s.playbackRate.value = rate;
        var g = ctx.createGain();
        g.gain.value = gain;
        var node = g;
        if (ctx.createStereoPanner) {
          var p = ctx.createStereoPanner();
          p.pan.value = pan;
          g.connect(p);
          node = p;
        }
        s.connect(g);
        node.connect(effectsBus);
        s.onended = function () { delete effects[id]; };
        entry.source = s;
        s.start();
        played++;
      });
      return id;
    },
    stopEffects: function () {
      Object.keys(effects).forEach(function (id) {
        var e = effects[id];
        e.stopped = true;
        if (e.source) { try { e.source.stop(); } catch (err) {} }
      });
      effects = {};
    },
    // A paused effect is not heard again: the game's effects are short.
    pauseEffects: function () { effectsPaused = true; api.stopEffects(); },
    resumeEffects: function () { effectsPaused = false; },
    effectsVolume: function (_, v) { effectsVolume = v; if (effectsBus) effectsBus.gain.value = v; }
  };
  return api;
}
