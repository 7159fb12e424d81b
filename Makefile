# make run: start the program; make test: every test, native and under Wine.
SHELL := /bin/bash
.PHONY: setup build test run fuzz bench perf pictures clean

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset windows >/dev/null && cmake --build --preset windows
	@cmake --preset native >/dev/null && cmake --build --preset native

test: build
	@scripts/run-tests

run: setup
	@cmake --preset windows >/dev/null && cmake --build --preset windows --target zevpicker
	@scripts/run-program

fuzz: setup
	@scripts/fuzz 300

bench: build
	@cmake --build --preset windows --target benchmarks
	@scripts/with-wine wine build/windows/bin/benchmarks.exe

# CPU side by side with Debian's gpick on one Xvfb (installs gpick when missing).
perf: build
	@scripts/perf

pictures:
	@scripts/make-pictures.sh

clean:
	rm -rf build
