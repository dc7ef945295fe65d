# Writes the service worker into the site (cmake -DSITE=... -DTEMPLATE=... -P):
# the list of the site's files it keeps, and a version that is a hash of
# them all, so that any change served is a new worker the browser installs.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(hashes "")
set(FILES "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND FILES "\"${name}\", ")
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
