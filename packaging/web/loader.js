"use strict";
// Downloads the program and its data with a bar showing how much has come,
// then starts the game from them. A failed download says so and offers to
// try again, keeping what has already come.
const canvas = document.getElementById("canvas");
const statusLine = document.getElementById("status");
const progressBar = document.getElementById("progress");
const retryButton = document.getElementById("retry");

document.documentElement.lang = words.lang;
document.getElementById("controls").textContent = words.controls;
document.getElementById("fullscreen").textContent = words.fullscreen;
retryButton.textContent = words.retry;
// The game takes the keyboard while the page has the focus.
canvas.addEventListener("click", () => canvas.focus());
document.getElementById("fullscreen").addEventListener("click", () => {
  document.documentElement.requestFullscreen().catch(() => {});
  canvas.focus();
});

const PROGRAM = "verdelune.js";
const WASM = "verdelune.wasm";
const DATA = "verdelune.data";
const downloads = new Map();  // file -> {received, total, pending download, bytes when complete}

function showProgress() {
  if (!retryButton.hidden) return;  // the failure stays in view while the rest still comes
  let received = 0;
  let total = 0;
  for (const file of downloads.values()) {
    received += file.received;
    total += file.total;
  }
  const megabytes = bytes => (bytes / 1e6).toFixed(1);
  const known = total > 0 && [...downloads.values()].every(file => file.total > 0);
  statusLine.textContent = `${words.loading} ${megabytes(received)}` +
      (known ? ` / ${megabytes(total)} ${words.megabytes}` : ` ${words.megabytes}`);
  progressBar.dataset.loading = "";
  if (known) progressBar.value = received / total; else progressBar.removeAttribute("value");
}

// One download per file at a time: a retry waits for those still under way
// and starts again only those that failed.
function download(name) {
  const file = downloads.get(name);
  file.pending ||= fetchFile(name, file).catch(error => {
    file.pending = null;
    throw error;
  });
  return file.pending;
}

async function fetchFile(name, file) {
  file.received = 0;
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  file.total = Number(response.headers.get("Content-Length")) || 0;
  const reader = response.body.getReader();
  const chunks = [];
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    file.received += value.length;
    showProgress();
  }
  const bytes = new Uint8Array(file.received);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  file.bytes = bytes;
  file.total = file.received;
  showProgress();
}

var Module = {
  canvas: canvas,
  setStatus: text => { if (!retryButton.hidden) return; statusLine.textContent = text || "Verdelune"; },
  onRuntimeInitialized: () => {
    delete progressBar.dataset.loading;
    canvas.focus();
    (function scaleOnceDrawn() {
      if (Module.framesShown) document.body.classList.add("drawing");
      else requestAnimationFrame(scaleOnceDrawn);
    })();
  },
  // The game's "save and quit" ends it; the page stays, ready for a reload.
  onExit: () => { statusLine.textContent = words.ended; },
  // The data is handed over as it came, rather than fetched a second time.
  getPreloadedPackage: name => downloads.get(DATA).bytes.buffer,
};

function fail(message, retry) {
  delete progressBar.dataset.loading;
  statusLine.textContent = message;
  retryButton.hidden = false;
  retryButton.onclick = () => {
    retryButton.hidden = true;
    retry();
  };
}

async function load() {
  for (const name of [PROGRAM, WASM, DATA]) {
    if (!downloads.has(name)) downloads.set(name, { received: 0, total: 0 });
  }
  showProgress();
  try {
    await Promise.all([...downloads.keys()].map(download));
  } catch (error) {
    console.error(`The game's files could not be loaded: ${error}`);
    fail(`${words.loadFailed} (${error.message || error})`, load);
    return;
  }
  window.dispatchEvent(new Event("gamefilesloaded"));
  Module.wasmBinary = downloads.get(WASM).bytes.buffer;
  const program = document.createElement("script");
  program.textContent = new TextDecoder().decode(downloads.get(PROGRAM).bytes);
  document.body.appendChild(program);
}

// A program that fails once loaded starts again from a fresh page.
window.addEventListener("error", () => fail(words.failed, () => location.reload()));
Module.onAbort = () => fail(words.failed, () => location.reload());
load();
