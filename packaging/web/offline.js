"use strict";
// After the first visit the game plays without a connection: the service
// worker keeps the page, the program and its data. A new version served is
// fetched in the background and takes over at the next reload.
(() => {
  if (!("serviceWorker" in navigator)) return;  // served over plain HTTP, or an old browser
  const servedBy = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!servedBy) return;  // the first version, which this page already is
    const note = document.createElement("span");
    note.id = "new-version";
    note.textContent = words.newVersion;
    // In place of the keyboard's line, which the bar has no room beside it for.
    const controls = document.getElementById("controls");
    controls.before(note);
    controls.hidden = true;
  });
  // Registered once the game's files have come, so that the worker's own
  // downloads do not slow them.
  window.addEventListener("gamefilesloaded", () => {
    navigator.serviceWorker.register("service-worker.js")
      .then(registration => registration.update())
      .catch(error => console.warn(`The game cannot be kept for offline play: ${error}`));
  });
})();
