# What `cmake --install` puts where, and the Debian package made from it.
include(GNUInstallDirs)

set(MOSARIX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/mosarix)

# Installed compressed as the distribution keeps them: gzip -9n, no name or time inside.
function(install_gzipped source destination name)
    set(packed ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
    add_custom_command(OUTPUT ${packed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped
        COMMAND gzip -9n -c ${source} > ${packed}
        DEPENDS ${source} VERBATIM)
    add_custom_target(gzip-${name} ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${destination})
endfunction()

set(MOSARIX_BINARIES mosarix mosarix-script mosarix-tool)
foreach(binary ${MOSARIX_BINARIES})
    if(TARGET ${binary})
        install(TARGETS ${binary} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        if(MOSARIX_DISTRIBUTION_FLAGS)
            # The compilers' notes are no use to a user; the distribution drops them.
            install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${binary}\"
                COMMAND_ERROR_IS_FATAL ANY)")
        endif()
        if(EXISTS ${CMAKE_SOURCE_DIR}/docs/man/${binary}.1)
            # The page's header carries the project version.
            configure_file(docs/man/${binary}.1 ${CMAKE_BINARY_DIR}/man/${binary}.1 @ONLY)
            install_gzipped(${CMAKE_BINARY_DIR}/man/${binary}.1
                            ${CMAKE_INSTALL_MANDIR}/man1 ${binary}.1)
        endif()
    endif()
endforeach()

install(FILES packaging/copyright DESTINATION ${MOSARIX_DOCDIR})
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
install_gzipped(${CMAKE_BINARY_DIR}/changelog ${MOSARIX_DOCDIR} changelog)

if(TARGET mosarix)
    install(FILES packaging/mosarix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(packaging/io.github.mosarix.mosarix.metainfo.xml
                   ${CMAKE_BINARY_DIR}/io.github.mosarix.mosarix.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/io.github.mosarix.mosarix.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES packaging/mosarix-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME mosarix.xml)
    install(FILES packaging/icons/mosarix.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 32 48 64 128 256)
        if(EXISTS ${CMAKE_SOURCE_DIR}/packaging/icons/mosarix-${size}.png)
            install(FILES packaging/icons/mosarix-${size}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                    RENAME mosarix.png)
        endif()
    endforeach()
endif()

set(CPACK_PACKAGE_NAME mosarix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile, map and palette editor for 256-colour tile-based games")
set(CPACK_PACKAGE_DESCRIPTION
    "MOSARIX edits the graphics of tile-based pictures and games on a 320 x 200\n\
picture of 256 colours: tiles drawn pixel by pixel, clusters pasted into large\n\
maps, the colour map, parts of PCX pictures cut into tiles, one data file and\n\
C source export. A command-line tool turns data files into C source, PNG\n\
pictures, palettes and TMX maps.")
set(CPACK_PACKAGE_CONTACT "MOSARIX developers <developers@mosarix.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "MOSARIX developers <developers@mosarix.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
