#include "videoplayerpages.h"

#include "contentserver.h"

namespace {

const char kPage[] = R"PAGE(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>%TITLE%</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}canvas{display:block;width:100%;height:100%}</style>
</head><body><canvas id="clip"></canvas>
<script>
(function () {
  "use strict";
  var service = "%SERVICE%", videoId = "%ID%", length = %LENGTH% * 1000;
  var canvas = document.getElementById("clip"), g = canvas.getContext("2d");
  var bridge = null, state = -1, cued = service === "vimeo", position = 0, last = 0, running = false;
  function notice(name, value) { if (bridge) bridge.notice(name, value); }
  function setState(s) { if (s !== state) { state = s; notice("state", s); } draw(); }
  function fit() { canvas.width = canvas.clientWidth; canvas.height = canvas.clientHeight; draw(); }
  function draw() {
    var w = canvas.width, h = canvas.height, t = position / length;
    g.fillStyle = "hsl(" + Math.round((service === "vimeo" ? 200 : 350) + 80 * t) + ",55%,35%)";
    g.fillRect(0, 0, w, h);
    g.fillStyle = "rgba(255,255,255,0.85)";
    g.beginPath();
    g.arc(w * (0.1 + 0.8 * t), h * (0.5 + 0.25 * Math.sin(t * 12.57)), Math.min(w, h) * 0.08, 0, 6.2832);
    g.fill();
    g.font = Math.round(h * 0.07) + "px sans-serif";
    g.fillText((service === "vimeo" ? "Vimeo " : "YouTube ") + (cued ? videoId : ""), w * 0.04, h * 0.12);
    var s = Math.floor(position / 1000);
    g.fillText("0:0" + s + " / 0:0" + (length / 1000), w * 0.04, h * 0.94);
    g.fillRect(0, h - 6, w * t, 6);
    if (state !== 1) {
      g.beginPath();
      g.moveTo(w / 2 - h * 0.06, h / 2 - h * 0.08);
      g.lineTo(w / 2 + h * 0.08, h / 2);
      g.lineTo(w / 2 - h * 0.06, h / 2 + h * 0.08);
      g.fill();
    }
  }
  function frame(now) {
    if (!running) return;
    position = Math.min(length, position + (now - last));
    last = now;
    if (position >= length) { running = false; setState(0); return; }
    draw();
    window.requestAnimationFrame(frame);
  }
  function play() {
    if (!cued || running) return;
    if (position >= length) position = 0;
    running = true;
    last = performance.now();
    setState(1);
    window.requestAnimationFrame(frame);
  }
  function pause() { if (running) { running = false; setState(2); } }
  window.quelvoPlayerCall = function (name, args) {
    args = Array.isArray(args) ? args : [];
    if (name === "cue") { cued = true; videoId = String(args[0]).replace(/[^A-Za-z0-9_-]/g, ""); position = 0; setState(5); }
    else if (name === "play") play();
    else if (name === "pause") pause();
    else if (name === "stop") { running = false; position = 0; setState(-1); }
    else if (name === "setSize") fit();
    else if (name === "dispose") { running = false; bridge = null; }
  };
  window.addEventListener("resize", fit);
  fit();
  if (typeof QWebChannel === "function" && window.qt && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.quelvoPlayer || null;
      notice("ready", 0);
    });
  }
})();
</script></body></html>
)PAGE";

} // namespace

namespace videoplayerpages {

ContentAnswer page(const QString &service, const QString &id)
{
    QString html = QString::fromUtf8(kPage);
    html.replace(QStringLiteral("%TITLE%"), QStringLiteral("Player %1").arg(id.toHtmlEscaped()));
    html.replace(QStringLiteral("%SERVICE%"), service);
    html.replace(QStringLiteral("%ID%"), id);
    html.replace(QStringLiteral("%LENGTH%"), QString::number(clipSeconds));
    return {200, "text/html; charset=utf-8", html.toUtf8()};
}

void install(ContentServer &server)
{
    // The ids are checked by the patterns: they go into the page as they stand.
    server.addPathHandler(QStringLiteral("/v/([A-Za-z0-9_-]{1,64})"), [](const ContentRequest &, const QStringList &c) {
        return page(QStringLiteral("youtube"), c.value(0));
    });
    server.addPathHandler(QStringLiteral("/video/([0-9]{1,18})"), [](const ContentRequest &, const QStringList &c) {
        return page(QStringLiteral("vimeo"), c.value(0));
    });
}

} // namespace videoplayerpages
