# Writes the folder a school puts on its web space: the page, with a link to
# its web-app manifest and the registration of its service worker, the
# manifest, the service worker and the icons. Run by the build:
#   cmake -DPAGE=<orbivast.html> -DSOURCE=<web/site> -DICONS=<resources/icons/web> -DSITE=<folder> -P make_site.cmake
file(READ "${PAGE}" page)
foreach(marker "</head>" "</body>")
    string(FIND "${page}" "${marker}" first)
    string(FIND "${page}" "${marker}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${PAGE} must hold ${marker} exactly once")
    endif()
endforeach()
string(REPLACE "</head>" "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n</head>" page "${page}")
# Only where the page is served: opened from a file (a USB stick) it needs none.
string(REPLACE "</body>" "<script>
if (\"serviceWorker\" in navigator && location.protocol.startsWith(\"http\")) navigator.serviceWorker.register(\"service-worker.js\");
</script>
</body>" page "${page}")
file(MAKE_DIRECTORY "${SITE}")
file(WRITE "${SITE}/index.html" "${page}")

file(SHA256 "${SITE}/index.html" version)
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SOURCE}/service-worker.js" worker)
string(REPLACE "@ORBIVAST_SITE_VERSION@" "${version}" worker "${worker}")
file(WRITE "${SITE}/service-worker.js" "${worker}")
file(COPY "${SOURCE}/manifest.webmanifest" "${ICONS}/orbivast-192.png" "${ICONS}/orbivast-512.png" DESTINATION "${SITE}")
