# make run: start the program; make test: every test, native and under Wine.
SHELL := /bin/bash
.PHONY: setup build test run fuzz bench perf pictures clean

setup:
	@scripts/setup.sh

# The program for users: build/windows/bin/zevpicker.exe (release, stripped, the default host).
build: setup
	@cmake --preset windows >/dev/null && cmake --build --preset windows

# The tests build their own copy of the program (loopback host) in build/windows-tests.
test: build
	@cmake --preset windows-tests >/dev/null && cmake --build --preset windows-tests
	@cmake --preset native >/dev/null && cmake --build --preset native
	@scripts/run-tests

run: build
	@scripts/run-program

fuzz: setup
	@scripts/fuzz 300

bench: setup
	@cmake --preset windows-tests >/dev/null && cmake --build --preset windows-tests --target benchmarks
	@scripts/with-wine scripts/on-desktop wine build/windows-tests/bin/benchmarks.exe

# CPU side by side with Debian's gpick on one Xvfb (installs gpick when missing), beside the
# least that the magnifier's tick costs (a bare program that makes only its system calls).
perf: build
	@cmake --preset windows-tests >/dev/null && cmake --build --preset windows-tests --target tick_floor
	@scripts/perf

pictures:
	@scripts/make-pictures.sh

clean:
	rm -rf build
