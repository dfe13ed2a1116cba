# Test programs (the unit tests and the fuzz targets) link at a fixed address.
# Each test runs in a process of its own, thousands of them a run, and a
# position-independent program of a few hundred megabytes has every pointer
# in its data relocated, and those pages copied, at each start: a sanitized
# program test's process took 0.52 s to start against 0.23 s fixed. The
# program itself stays position-independent.
#
# At a fixed address a test program also has no relative relocations, the
# ones mold 1.10 cannot pack in a form glibc loads (why the sanitizer and fuzz
# builds link the libraries' programs with GNU ld): their test programs link
# with mold as well, 8 s in place of 19 s for the largest sanitized one.
function(kivu_link_test_programs)
  add_link_options(-no-pie)
  if((KIVU_SANITIZE OR KIVU_FUZZ) AND KIVU_MOLD)
    check_linker_flag(CXX -fuse-ld=mold KIVU_TEST_LINKER_HAS_MOLD)
    if(KIVU_TEST_LINKER_HAS_MOLD)
      get_directory_property(options LINK_OPTIONS)
      list(REMOVE_ITEM options -Wl,-z,pack-relative-relocs)
      set_directory_properties(PROPERTIES LINK_OPTIONS "${options};-fuse-ld=mold")
    endif()
  endif()
endfunction()
