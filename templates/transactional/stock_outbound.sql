-- ============================================================================
-- STOCK OUTBOUND TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Barang keluar gudang di luar penjualan (Stock Outbound):
--              pemakaian internal, sampel ke calon customer, pemusnahan, titip
--              jual dan donasi; header berisi gudang, jenis keluar, referensi
--              dan penerima; item berisi produk, qty, harga pokok dan batch.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel stock_outbound dan
--              stock_outbound_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master warehouse, product dan uom harus sudah ada sebelum
-- script ini dijalankan; stock_outbound dibuat sebelum stock_outbound_item.
-- Urutan insert: header stock_outbound lebih dulu, lalu barisnya.
--
-- Menghapus stock_outbound ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Gudang, produk dan satuan yang sudah dipakai
-- dokumen keluar tidak bisa dihapus (RESTRICT). Penjualan ke customer tidak
-- dicatat di sini tetapi di delivery_order; reference_number dan issued_to
-- hanya teks tanpa foreign key, karena penerimanya bisa departemen, customer,
-- atau pihak luar yang tidak ada di master.
--
-- Relasi stock_outbound:
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi stock_outbound_item:
--   stock_outbound_id → stock_outbound.stock_outbound_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS stock_outbound_item CASCADE;
DROP TABLE IF EXISTS stock_outbound CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: stock_outbound (HEADER)
-- Description: Header dokumen barang keluar gudang non-penjualan
-- ----------------------------------------------------------------------------
CREATE TABLE stock_outbound (
    stock_outbound_id VARCHAR(36) PRIMARY KEY,
    outbound_number   VARCHAR(20) NOT NULL,
    outbound_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    warehouse_id      VARCHAR(36) NOT NULL,
    outbound_type     VARCHAR(20) NOT NULL,
    reference_number  VARCHAR(50),
    issued_to         VARCHAR(100),
    posted_at         TIMESTAMP,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_stock_outbound_number UNIQUE (outbound_number),
    CONSTRAINT chk_stock_outbound_outbound_type CHECK (outbound_type IN ('internal_use', 'sample_out', 'disposal', 'consignment_out', 'donation', 'other')),
    CONSTRAINT chk_stock_outbound_status CHECK (status IN ('draft', 'posted', 'cancelled')),

    CONSTRAINT fk_stock_outbound_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_outbound_warehouse ON stock_outbound(warehouse_id);
CREATE INDEX idx_stock_outbound_date ON stock_outbound(outbound_date);
CREATE INDEX idx_stock_outbound_status ON stock_outbound(status);
CREATE INDEX idx_stock_outbound_type ON stock_outbound(outbound_type);
CREATE INDEX idx_stock_outbound_reference ON stock_outbound(reference_number);

-- ----------------------------------------------------------------------------
-- Table: stock_outbound_item (DETAIL)
-- Description: Barang yang keluar dalam satu dokumen stock outbound
-- ----------------------------------------------------------------------------
CREATE TABLE stock_outbound_item (
    stock_outbound_item_id VARCHAR(36) PRIMARY KEY,
    stock_outbound_id      VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    product_id             VARCHAR(36) NOT NULL,
    quantity               NUMERIC(15,2) NOT NULL,
    uom_id                 VARCHAR(36) NOT NULL,
    conversion_factor      NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_cost              NUMERIC(15,2) NOT NULL DEFAULT 0,
    batch_number           VARCHAR(50),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_stock_outbound_item_line UNIQUE (stock_outbound_id, line_no),
    CONSTRAINT chk_stock_outbound_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_stock_outbound_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_stock_outbound_item_conversion_factor CHECK (conversion_factor > 0),

    CONSTRAINT fk_stock_outbound_item_header FOREIGN KEY (stock_outbound_id)
        REFERENCES stock_outbound(stock_outbound_id) ON DELETE CASCADE,
    CONSTRAINT fk_stock_outbound_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_stock_outbound_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_outbound_item_product ON stock_outbound_item(product_id);
CREATE INDEX idx_stock_outbound_item_uom ON stock_outbound_item(uom_id);
CREATE INDEX idx_stock_outbound_item_batch ON stock_outbound_item(batch_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama stock_outbound:
--   outbound_number  : nomor dokumen, format SOUT-YYYYMM-NNNN, unik
--   outbound_date    : tanggal barang keluar; tanggal mutasi di kartu stok
--   outbound_type    : internal_use (dipakai sendiri), sample_out (sampel ke
--                      calon customer), disposal (pemusnahan barang rusak atau
--                      kedaluwarsa), consignment_out (dititipkan ke toko
--                      mitra), donation, other
--   reference_number : nomor dokumen pendukung: permintaan barang, berita
--                      acara pemusnahan, nomor retur asal barang rusak
--   issued_to        : penerima dalam teks: kode dan nama departemen, nama
--                      customer, atau pihak luar
--   posted_at        : waktu dokumen diposting ke kartu stok (WIB)
--
-- Penjelasan kolom utama stock_outbound_item:
--   quantity, uom_id  : jumlah dan satuan yang keluar
--   conversion_factor : isi satu uom_id dalam satuan dasar produk (BOX pulpen =
--                       12), disalin dari konversi produk saat baris dibuat;
--                       stok berkurang quantity x conversion_factor
--   unit_cost         : harga pokok rata-rata saat posting, diisi sistem; dasar
--                       jurnal beban
--   batch_number      : batch yang diambil (FEFO untuk barang berkedaluwarsa)
--
-- Status workflow (header):
--   draft     → permintaan barang dicatat; menunggu persetujuan atasan atau
--               berita acara
--   posted    → barang keluar: stok berkurang dan jurnal beban dibuat; isi
--               dikunci
--   cancelled → dibatalkan; dokumen posted dibatalkan dengan mutasi balik
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   warehouse : WH-JKT-01, WH-JKT-02, WH-SBY-01
--   product   : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0002, SKU-MKN-0001,
--               SKU-FRN-0001
--   uom       : PCS, BOX
--
-- Tabel referensi contoh data (stock_outbound):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+---------------+-----------+-----------------+------------------+-------------------------------------+-----------+
-- | outbound_number  | outbound_date | warehouse | outbound_type   | reference_number | issued_to                           | status    |
-- +------------------+---------------+-----------+-----------------+------------------+-------------------------------------+-----------+
-- | SOUT-202605-0001 | 2026-05-07    | WH-JKT-01 | internal_use    | REQ-FIN-0507     | DEPT-FIN Finance & Accounting       | posted    |
-- | SOUT-202605-0002 | 2026-05-12    | WH-JKT-01 | sample_out      | (kosong)         | CUST-0001 PT Maju Bersama Sejahtera | posted    |
-- | SOUT-202605-0003 | 2026-05-20    | WH-SBY-01 | disposal        | SRT-202605-0002  | Pemusnahan, BA-SBY-0520             | draft     |
-- | SOUT-202605-0004 | 2026-05-21    | WH-JKT-01 | internal_use    | REQ-IT-0521      | DEPT-IT IT                          | cancelled |
-- | SOUT-202605-0005 | 2026-05-25    | WH-JKT-02 | consignment_out | KNS-0525         | CUST-0004 Toko Berkah Jaya          | posted    |
-- +------------------+---------------+-----------+-----------------+------------------+-------------------------------------+-----------+
--
-- Tabel referensi contoh data (stock_outbound_item):
--
-- +------------------+---------+--------------+----------+-----+-------------------+------------+----------------+
-- | stock_outbound   | line_no | product      | quantity | uom | conversion_factor | unit_cost  | batch_number   |
-- +------------------+---------+--------------+----------+-----+-------------------+------------+----------------+
-- | SOUT-202605-0001 |       1 | SKU-ATK-0001 |     2.00 | BOX |            1.0000 |  215000.00 | (kosong)       |
-- | SOUT-202605-0001 |       2 | SKU-ATK-0002 |     1.00 | BOX |           12.0000 |   90000.00 | (kosong)       |
-- | SOUT-202605-0002 |       1 | SKU-MKN-0001 |     3.00 | PCS |            1.0000 |   48000.00 | KPA-260412     |
-- | SOUT-202605-0003 |       1 | SKU-MKN-0001 |     6.00 | PCS |            1.0000 |   48000.00 | KPA-260412     |
-- | SOUT-202605-0004 |       1 | SKU-ELK-0002 |     1.00 | PCS |            1.0000 |  170000.00 | (kosong)       |
-- | SOUT-202605-0005 |       1 | SKU-FRN-0001 |     1.00 | PCS |            1.0000 | 1250000.00 | LOT-FRN-260515 |
-- +------------------+---------+--------------+----------+-----+-------------------+------------+----------------+
--
-- Jurnal SOUT-202605-0001: debit 6-1300 Beban Alat Tulis Kantor 520000.00
-- (2 x 215000.00 + 1 x 90000.00), kredit 1-1400 Persediaan Barang 520000.00.
-- Baris pulpen mengurangi stok 1.00 x 12.0000 = 12 PCS; unit_cost 90000.00
-- per BOX = 12 x 7500.00 per PCS.
--
-- SOUT-202605-0003 memusnahkan 6 PCS kopi yang bocor dari retur
-- SRT-202605-0002 (disimpan di area karantina) setelah berita acara
-- ditandatangani. SOUT-202605-0005 menitipkan satu meja di Toko Berkah Jaya:
-- barang tetap milik perusahaan sampai terjual, jadi dijurnal ke akun
-- persediaan titipan, bukan ke beban.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Penjualan selalu lewat delivery_order agar terhubung ke sales order dan
--    faktur; stock_outbound hanya untuk barang keluar tanpa piutang.
-- 2. Stok berkurang saat posted. Aplikasi mengunci saldo stok produk per
--    gudang (SELECT ... FOR UPDATE) dan menolak posting bila stok tidak cukup,
--    kecuali gudang mengizinkan stok negatif.
-- 3. unit_cost diisi sistem dari harga pokok rata-rata saat posting, bukan
--    diketik pengguna; nilai ini menentukan jurnal beban per jenis keluar (ATK
--    ke 6-1300, pemusnahan ke 6-1600 Selisih Persediaan).
-- 4. Hapus stock_outbound hanya selama draft; item ikut terhapus karena
--    fk_stock_outbound_item_header memakai ON DELETE CASCADE. Dokumen posted
--    dibatalkan dengan status cancelled dan mutasi balik.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
