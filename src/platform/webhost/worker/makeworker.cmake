# Writes the service worker with the build's key, a hash of every file it
# keeps, so that any change to one of them makes a new cache.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES="a;b" -P makeworker.cmake
set(joined "")
set(listed "'./'")
foreach(name ${FILES})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND joined ${hash})
    string(APPEND listed ", '${name}'")
endforeach()
string(SHA256 key "${joined}")
string(SUBSTRING ${key} 0 16 BUILD)
set(FILES ${listed})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
