# The distribution's build flags (fortify, stack protector, relro, bindnow and
# the file prefix map) for a package build: -DMOSARIX_DISTRIBUTION_FLAGS=ON.
option(MOSARIX_DISTRIBUTION_FLAGS "Build with the flags dpkg-buildflags gives, all hardening on" OFF)
if(MOSARIX_DISTRIBUTION_FLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(DISTRIBUTION_${kind} ${flags})
    endforeach()
    add_compile_options(${DISTRIBUTION_CPPFLAGS}
                        "$<$<COMPILE_LANGUAGE:C>:${DISTRIBUTION_CFLAGS}>"
                        "$<$<COMPILE_LANGUAGE:CXX>:${DISTRIBUTION_CXXFLAGS}>")
    add_link_options(${DISTRIBUTION_LDFLAGS})
endif()
