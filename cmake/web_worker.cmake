# Run after the web build links (cmake -DPAGE_DIR=... -DTEMPLATE=... -P web_worker.cmake): writes the page's
# service worker, its store named after a digest of the files it keeps, so a new build replaces the old.
set(digests "")
foreach(file plummet.html plummet.js plummet.wasm plummet.data manifest.webmanifest icon-192.png icon-512.png)
  if(EXISTS ${PAGE_DIR}/${file})
    file(SHA256 ${PAGE_DIR}/${file} digest)
    string(APPEND digests ${digest})
  endif()
endforeach()
string(SHA256 DIGEST "${digests}")
string(SUBSTRING ${DIGEST} 0 16 DIGEST)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
