// The page around the game: the canvas, where the game's output goes, and the page's address turned
// into the game's command line (?autoplay=1&seed=7&fixed-dt=0.05 runs `--autoplay 1 --seed 7
// --fixed-dt 0.05`). Only these parameters are read; the game checks their values as it checks its
// command line.
var Module = typeof Module !== "undefined" ? Module : {};
(function () {
  var flags = {
    "autoplay": "--autoplay",
    "seed": "--seed",
    "fixed-dt": "--fixed-dt",
    "time-scale": "--time-scale",
    "ad-fill": "--ad-fill",
    "ad-latency": "--ad-latency"
  };
  var switches = { "skip-boot": "--skip-boot", "startup-time": "--print-startup-time" };
  var params = new URLSearchParams(window.location.search);
  var args = [];
  params.forEach(function (value, name) {
    if (Object.prototype.hasOwnProperty.call(flags, name)) {
      args.push(flags[name], value);
    } else if (Object.prototype.hasOwnProperty.call(switches, name) && value !== "0") {
      args.push(switches[name]);
    }
  });
  Module["arguments"] = args;
  Module["canvas"] = document.getElementById("canvas");
  // The game's standard output (the match lines) and its log (standard error) go to the console.
  Module["print"] = function (text) { console.log(text); };
  Module["printErr"] = function (text) { console.warn(text); };
  Module["setStatus"] = function (text) {
    var status = document.getElementById("status");
    if (status) {
      status.textContent = text;
      status.style.display = text ? "block" : "none";
    }
  };
  Module["monitorRunDependencies"] = function (left) {
    Module["setStatus"](left ? "Loading…" : "");
  };
})();
