cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that exactly the
# expected files land where desktops and software centres look for them, that
# they are valid and name one another consistently; then builds the Debian
# package and checks that it carries the same files.
#
# -DBUILD_DIR=<build tree> -DPREFIX=<scratch prefix> -DPACKAGE_DIR=<scratch dir>

set(id io.github.orbivast.Orbivast)
set(icon_sizes 16 22 24 32 48 64 128 256)

set(expected
    bin/orbivast
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
list(SORT expected)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command} failed (${result}):\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(require_tool variable name package)
    find_program(${variable} ${name})
    if(NOT ${variable})
        message(FATAL_ERROR "${name} not found; scripts/install-deps installs it (package ${package})")
    endif()
endfunction()

function(expect_same_files what actual)
    list(SORT actual)
    if(NOT actual STREQUAL expected)
        set(missing ${expected})
        list(REMOVE_ITEM missing ${actual})
        set(extra ${actual})
        list(REMOVE_ITEM extra ${expected})
        message(FATAL_ERROR "${what}: missing [${missing}], unexpected [${extra}]")
    endif()
endfunction()

# A PNG starts with its 8-byte signature and the IHDR chunk, whose first
# fields are the width and height as 4-byte big-endian numbers.
function(expect_png path size)
    file(READ "${path}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        message(FATAL_ERROR "${path} is not a PNG")
    endif()
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${path} is ${width} x ${height}, not ${size} x ${size}")
    endif()
endfunction()

function(expect_in text what)
    foreach(pattern IN LISTS ARGN)
        if(NOT text MATCHES "${pattern}")
            message(FATAL_ERROR "${what} lacks ${pattern}")
        endif()
    endforeach()
endfunction()

# --- the installed tree ------------------------------------------------------
file(REMOVE_RECURSE "${PREFIX}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
expect_same_files("installed files" "${installed}")

foreach(size IN LISTS icon_sizes)
    expect_png("${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png" ${size})
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/${id}.svg" svg)
if(NOT svg MATCHES "<svg [^>]*viewBox=\"0 0 ([0-9]+) ([0-9]+)\"" OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "the scalable icon is no square SVG picture")
endif()

file(READ "${PREFIX}/share/applications/${id}.desktop" entry)
set(entry "\n${entry}")
expect_in("${entry}" "desktop entry"
    "\nExec=orbivast\n" "\nIcon=${id}\n"
    "\nName=Orbivast\n" "\nName\\[de\\]=Orbivast\n"
    "\nGenericName=[^\n]+" "\nGenericName\\[de\\]=[^\n]+"
    "\nComment=[^\n]+" "\nComment\\[de\\]=[^\n]+"
    "\nKeywords=[^\n]+" "\nKeywords\\[de\\]=[^\n]*Kosmologie"
    "\nCategories=Education;Science;[^\n]*Physics;")
require_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
run("${desktop_file_validate}" "${PREFIX}/share/applications/${id}.desktop")
if(out MATCHES "error|warning")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()

file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
expect_in("${metainfo}" "metainfo"
    "<id>${id}</id>"
    "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
    "<icon type=\"stock\">${id}</icon>"
    "<binary>orbivast</binary>"
    "<summary xml:lang=\"de\">" "<p xml:lang=\"de\">")
# validate-tree also checks that the entry's desktop file and icon are there.
require_tool(appstreamcli appstreamcli appstream)
run("${appstreamcli}" validate --no-net "${PREFIX}/share/metainfo/${id}.metainfo.xml")
run("${appstreamcli}" validate-tree --no-net "${PREFIX}")

# --- the package -------------------------------------------------------------
file(REMOVE_RECURSE "${PACKAGE_DIR}")
require_tool(dpkg_deb dpkg-deb dpkg)
run("${CMAKE_CPACK_COMMAND}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${PACKAGE_DIR}")
file(GLOB debs "${PACKAGE_DIR}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages in ${PACKAGE_DIR}, not one")
endif()
# Listing lines read "-rw-r--r-- root/root 1234 2026-01-01 00:00 ./usr/bin/orbivast";
# directories end in "/" and are left out.
run("${dpkg_deb}" --contents "${debs}")
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" packaged "${out}")
list(TRANSFORM packaged REPLACE "^\\./usr/(.*)\n$" "\\1")
expect_same_files("files in ${debs}" "${packaged}")
run("${dpkg_deb}" --field "${debs}" Depends)
expect_in("${out}" "package dependencies" "libqt6widgets6" "fonts-liberation")

message(STATUS "installed layout and package are complete")
