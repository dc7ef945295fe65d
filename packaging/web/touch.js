"use strict";
// On-screen controls for a touch screen. Each control sends the game the key
// a keyboard player would press, so every screen that reads the keyboard reads
// them too; a box's buttons are answered by touching them on the picture.
(() => {
  const KEYS = {  // DOM key, code and key code
    up: ["ArrowUp", "ArrowUp", 38],
    down: ["ArrowDown", "ArrowDown", 40],
    left: ["ArrowLeft", "ArrowLeft", 37],
    right: ["ArrowRight", "ArrowRight", 39],
    jump: ["z", "KeyZ", 90],
    ability: ["x", "KeyX", 88],
    pause: ["Escape", "Escape", 27],
  };
  // The pad's eight directions, from the angle of the touch in eighths of a
  // turn, clockwise from the right.
  const DIRECTIONS = [["right"], ["right", "down"], ["down"], ["left", "down"], ["left"],
                      ["left", "up"], ["up"], ["right", "up"]];
  // A touch this near the pad's centre, in shares of its width, points nowhere.
  const DEAD_CENTRE = 0.12;

  const touch = document.getElementById("touch");
  const dpad = document.getElementById("dpad");
  for (const name of ["jump", "ability", "pause"]) {
    document.getElementById(name).textContent = words[name];
  }

  const heldCount = new Map();  // control name -> touches holding it
  const touches = new Map();    // pointer id -> control names it holds

  function send(name, down) {
    const [key, code, keyCode] = KEYS[name];
    window.dispatchEvent(new KeyboardEvent(down ? "keydown" : "keyup", {
      key, code, keyCode, which: keyCode, bubbles: true, cancelable: true }));
  }

  function showHeld(name, held) {
    const element = touch.querySelector(`[data-control="${name}"], [data-direction="${name}"]`);
    element.classList.toggle("held", held);
  }

  function change(name, step) {
    const count = (heldCount.get(name) || 0) + step;
    heldCount.set(name, count);
    if (count === 1 && step > 0) send(name, true);
    if (count === 0) send(name, false);
    showHeld(name, count > 0);
  }

  function padDirections(x, y) {
    const box = dpad.getBoundingClientRect();
    const dx = x - (box.left + box.width / 2);
    const dy = y - (box.top + box.height / 2);
    if (Math.hypot(dx, dy) < box.width * DEAD_CENTRE) return [];
    const eighth = (Math.round(Math.atan2(dy, dx) / (Math.PI / 4)) + 8) % 8;
    return DIRECTIONS[eighth];
  }

  // What a touch at x, y holds: a thumb may slide from one control to the next.
  function controlsAt(x, y) {
    const control = document.elementFromPoint(x, y)?.closest("[data-control]");
    if (!control) return [];
    return control === dpad ? padDirections(x, y) : [control.dataset.control];
  }

  function hold(pointerId, names) {
    const before = touches.get(pointerId) || [];
    for (const name of before) if (!names.includes(name)) change(name, -1);
    for (const name of names) if (!before.includes(name)) change(name, +1);
    if (names.length) touches.set(pointerId, names); else touches.delete(pointerId);
  }

  touch.addEventListener("pointerdown", event => {
    event.preventDefault();
    hold(event.pointerId, controlsAt(event.clientX, event.clientY));
  });
  touch.addEventListener("pointermove", event => {
    if (touches.has(event.pointerId) || event.buttons) {
      hold(event.pointerId, controlsAt(event.clientX, event.clientY));
    }
  });
  for (const type of ["pointerup", "pointercancel"]) {
    touch.addEventListener(type, event => hold(event.pointerId, []));
  }
  // A page hidden mid-touch never hears the touch end.
  document.addEventListener("visibilitychange", () => {
    for (const pointerId of [...touches.keys()]) hold(pointerId, []);
  });

  // Shown on a touch screen and on any touch; hidden by a real key or a pad.
  function show(shown) {
    if (document.body.classList.contains("touch") === shown) return;
    if (!shown) for (const pointerId of [...touches.keys()]) hold(pointerId, []);
    document.body.classList.toggle("touch", shown);
  }
  show(matchMedia("(any-pointer: coarse)").matches);
  window.addEventListener("pointerdown", event => {
    if (event.pointerType === "touch") show(true);
  }, true);
  window.addEventListener("keydown", event => { if (event.isTrusted) show(false); }, true);

  function padInUse() {
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
      if (pad && (pad.buttons.some(button => button.pressed) ||
                  pad.axes.some(axis => Math.abs(axis) > 0.5))) return true;
    }
    return false;
  }
  (function watchPads() {
    if (document.body.classList.contains("touch") && padInUse()) show(false);
    requestAnimationFrame(watchPads);
  })();
})();
