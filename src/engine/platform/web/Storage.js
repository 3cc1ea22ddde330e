// The page's persistent storage for the data folder. The game keeps its files under the data home
// (~/.local/share in the page's file system, $HOME being /home/web_user there); that folder is an
// IndexedDB file system, read in before the game starts and written back after every save
// (PersistentStorage::Flush calls Module.persistStorage).
(function () {
  var dataHome = "/home/web_user/.local/share";
  var writing = false;
  var again = false;

  function write() {
    writing = true;
    again = false;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.warn("storage: cannot write the saved data: " + error);
      }
      if (again) {
        write();
      }
    });
  }

  Module["persistStorage"] = function () {
    if (writing) {
      again = true;
    } else {
      write();
    }
  };

  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.mkdirTree(dataHome);
    FS.mount(IDBFS, {}, dataHome);
    addRunDependency("storage");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("storage: cannot read the saved data: " + error);
      }
      removeRunDependency("storage");
    });
  });
})();
